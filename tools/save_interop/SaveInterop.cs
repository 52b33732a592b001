// Checks the save file against the platform's own binary serializer (BinaryFormatter), as a
// player's file from the original platform would be written and read.
//
//   mcs -out:Assembly-CSharp.exe SaveInterop.cs
//   mono Assembly-CSharp.exe write OUT.kvr TEXT_FILE   serialize a StringData holding the text
//   mono Assembly-CSharp.exe read IN.kvr               deserialize any save and print St
//
// Needs Debian's mono-mcs and mono-runtime; not part of the build.
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace KVR.BinaryData {
public class BinaryDataManager {
  [Serializable]
  public class StringData {
    public string St;
  }
}

// Our files name the game's library; map every library to this one so the class resolves.
sealed class AnyLibrary : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    return Assembly.GetExecutingAssembly().GetType(typeName, true);
  }
}

static class Program {
  static int Main(string[] args) {
    if (args.Length == 3 && args[0] == "write") {
      var data = new BinaryDataManager.StringData { St = File.ReadAllText(args[2]) };
      using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, data);
      return 0;
    }
    if (args.Length == 2 && args[0] == "read") {
      using (var stream = File.OpenRead(args[1])) {
        var formatter = new BinaryFormatter { Binder = new AnyLibrary() };
        var data = (BinaryDataManager.StringData)formatter.Deserialize(stream);
        Console.Out.Write(data.St);
      }
      return 0;
    }
    Console.Error.WriteLine("usage: write OUT TEXT_FILE | read IN");
    return 2;
  }
}
}
