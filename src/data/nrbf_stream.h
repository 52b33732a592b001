#pragma once
// The outer layer of the save file: a stream in the .NET Remoting Binary Format [MS-NRBF] whose
// root object is a class with one string member. We write exactly what the platform's own
// binary serializer writes for such a class, and read any stream it could write for it.
//
// The reader walks the records up to MessageEnd (trailing bytes are ignored), builds a table of
// the objects it met and resolves the root's member, so the string may come inline, as a
// reference to a later record, or as null. Every length and count is checked against the bytes
// that remain before anything is allocated, and nesting is bounded, so a damaged or hostile
// file fails with a message instead of exhausting memory or the stack.

#include <cstddef>
#include <string>
#include <string_view>

namespace KVR::BinaryData {

class NrbfStream {
 public:
  // Records: SerializedStreamHeader, BinaryLibrary, ClassWithMembersAndTypes (one member of
  // type String), BinaryObjectString, MessageEnd.
  static std::string WriteStringObject(std::string_view libraryName, std::string_view className,
                                       std::string_view memberName, std::string_view value);

  struct ReadResult {
    bool ok = false;
    std::string value;        // the member's text
    std::string className;    // of the root object
    std::string libraryName;  // of the root object's class; empty for a system class
    size_t bytesRead = 0;     // up to and including MessageEnd
    std::string error;        // what is wrong and where (byte offset)
  };
  // The string member `memberName` of the stream's root object.
  static ReadResult ReadStringMember(std::string_view bytes, std::string_view memberName);

  // 7-bit encoded length prefix + UTF-8 bytes, as LengthPrefixedString.
  static void AppendLengthPrefixedString(std::string& out, std::string_view text);
};

}  // namespace KVR::BinaryData
