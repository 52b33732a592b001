/*
 * Writes and reads .NET binary serialization streams that wrap one string in a class instance.
 * Writing appends a fixed sequence of records to a buffer. Reading walks the stream with a
 * recursive parser that fills tables of libraries, class layouts and objects by id; the root's
 * member is looked up after the end record, since a reference may name an object that comes later.
 * Primitive values are skipped, yet their bytes must be measured exactly, or the cursor would land
 * inside the next record. Malformed input throws an internal failure that becomes an error result
 * with a byte offset.
 */
#include "data/nrbf_stream.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KVR::BinaryData {
namespace {

// The byte that opens each record in the stream. ReadRecord switches on it, so the numbers are
// part of the format and cannot be renumbered.
enum RecordType : uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// How a class declares a member, or a binary array its elements. Only kPrimitive values are stored
// bare; the others arrive as records with their own type byte.
enum BinaryType : uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

// Value 4 is not assigned, so PrimitiveTypeByte refuses it along with 0. Its upper bound is
// kPrimitiveString, which must stay the largest.
enum PrimitiveType : uint8_t {
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
  kNull = 17,
  kPrimitiveString = 18,
};

// Deeper than any record a serializer writes for our data; bounds the reader's recursion.
constexpr int kMaxDepth = 64;

// Writes the low byte first whatever the host's byte order. The unsigned copy gives negatives
// their two's complement bytes: -1 becomes ff ff ff ff.
void AppendInt32(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

struct Failure {
  size_t offset;
  std::string message;
};

// primitive has a meaning only when binaryType is kPrimitive or kPrimitiveArray.
struct MemberType {
  uint8_t binaryType = kObject;
  uint8_t primitive = 0;
};

// Stored under the id of the object whose record spelled out the layout; later kClassWithId
// records name that id to reuse it. memberTypes, when filled, runs parallel to memberNames.
struct ClassMeta {
  std::string name;
  int32_t libraryId = -1;  // -1: a system class
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // empty for the untyped class records
};

// What ReadRecord hands its caller. kNone stands for a value that was read but leaves no reference
// to keep; it still fills one member or element.
struct Value {
  enum Kind { kNone, kNull, kNullRun, kRef, kEnd } kind = kNone;
  int64_t n = 0;  // the referenced id, or the length of a run of nulls
};

struct Object {
  enum Kind { kStringObject, kClassObject, kArrayObject } kind = kStringObject;
  std::string text;
  int32_t metaId = 0;
  // Only members holding a reference are kept: a stream cannot make us store more entries than
  // it has bytes, whatever runs of nulls it declares.
  std::vector<std::pair<size_t, int32_t>> refs;
};

// Single use: the cursor and the tables are not reset between runs. It holds a view, so the bytes
// must outlive it. Reads are checked against Remaining first, which keeps pos_ from passing the
// end.
class Parser {
 public:
  explicit Parser(std::string_view bytes) : data_(bytes) {}

  NrbfStream::ReadResult Run(std::string_view memberName) {
    NrbfStream::ReadResult result;
    try {
      ReadHeader();
      for (;;) {
        if (ReadRecord(0).kind == Value::kEnd) break;
      }
      // Bytes after the end record are left unread and not counted.
      result.bytesRead = pos_;
      Resolve(memberName, result);
      result.ok = true;
    } catch (const Failure& f) {
      // Resolve may already have filled in the class name, so a failure clears the partial result
      // before setting the error.
      result = {};
      result.error = "at byte " + std::to_string(f.offset) + ": " + f.message;
    }
    return result;
  }

 private:
  [[noreturn]] void Fail(std::string message) const { throw Failure{pos_, std::move(message)}; }

  size_t Remaining() const { return data_.size() - pos_; }
  // Compares with what is left rather than adding to pos_, so a huge count cannot wrap around. The
  // 64-bit parameter leaves room for counts multiplied by an element size.
  void Need(uint64_t n, const char* what) const {
    if (n > Remaining()) {
      Fail(std::string("the file ends inside ") + what + " (" + std::to_string(n) +
           " bytes needed, " + std::to_string(Remaining()) + " left)");
    }
  }
  uint8_t U8(const char* what) {
    Need(1, what);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  int32_t I32(const char* what) {
    Need(4, what);
    uint32_t u = 0;
    // Each byte goes through uint8_t first: a plain char may be signed, and 0xff would then spread
    // ones over the higher bytes.
    for (int i = 0; i < 4; ++i)
      u |= static_cast<uint32_t>(static_cast<uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }
  int32_t Count(const char* what) {
    int32_t n = I32(what);
    if (n < 0) Fail(std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }
  void Skip(uint64_t n, const char* what) {
    Need(n, what);
    pos_ += static_cast<size_t>(n);
  }
  // The length comes in 7-bit groups, lowest first, with the high bit set while more follow: ac 02
  // is 0x2c + (2 << 7) = 300. The fifth byte may add 3 bits at most, as 4 x 7 + 3 = 31. Need runs
  // before the copy, so a false length allocates nothing.
  std::string String(const char* what) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = U8(what);
      if (i == 4 && b > 0x07) Fail(std::string("length of ") + what + " is larger than 2^31 - 1");
      length |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) Fail(std::string("length of ") + what + " has more than 5 bytes");
    }
    Need(length, what);
    std::string s(data_.substr(pos_, length));
    pos_ += length;
    return s;
  }

  void ReadHeader() {
    if (Remaining() == 0) Fail("the file is empty");
    // The first byte is looked at before pos_ moves, so a foreign file is reported at byte 0.
    if (static_cast<uint8_t>(data_[0]) != kSerializedStreamHeader) {
      Fail("not a binary serialization stream (it does not start with a stream header)");
    }
    pos_ = 1;
    rootId_ = I32("the stream header");
    I32("the stream header");  // header id
    int32_t major = I32("the stream header");
    int32_t minor = I32("the stream header");
    if (major != 1 || minor != 0) {
      Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
  }

  // Strings, class instances and arrays share one id space. A repeated id would make references
  // ambiguous, so it is refused.
  void Define(int32_t id, Object object) {
    if (id == 0) Fail("object id 0 is not allowed");
    if (!objects_.emplace(id, std::move(object)).second) {
      Fail("object id " + std::to_string(id) + " is defined twice");
    }
  }

  uint8_t PrimitiveTypeByte(const char* what) {
    uint8_t p = U8(what);
    if (p == 0 || p == 4 || p > kPrimitiveString)
      Fail("unknown primitive type " + std::to_string(p));
    return p;
  }

  void SkipPrimitive(uint8_t type) {
    switch (type) {
      case kBoolean:
      case kByte:
      case kSByte:
        return Skip(1, "a primitive value");
      case kInt16:
      case kUInt16:
        return Skip(2, "a primitive value");
      case kInt32:
      case kUInt32:
      case kSingle:
        return Skip(4, "a primitive value");
      case kInt64:
      case kUInt64:
      case kDouble:
      case kTimeSpan:
      case kDateTime:
        return Skip(8, "a primitive value");
      case kChar: {  // one UTF-8 encoded character
        uint8_t b = U8("a character");
        // The lead byte tells how many follow: e2 means 2 more. 80 to bf are continuation bytes
        // and cannot start a character.
        int extra = b < 0x80 ? 0 : b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : -1;
        if (extra < 0) Fail("a character does not start a UTF-8 sequence");
        return Skip(static_cast<uint64_t>(extra), "a character");
      }
      // A decimal is stored as text, with the same length prefix as a string.
      case kDecimal:
      case kPrimitiveString:
        String("a primitive value");
        return;
      case kNull:
        return;
      default:
        Fail("unknown primitive type " + std::to_string(type));
    }
  }

  // Size of a primitive when fixed, 0 when it varies.
  static int FixedSize(uint8_t type) {
    switch (type) {
      case kBoolean:
      case kByte:
      case kSByte:
        return 1;
      case kInt16:
      case kUInt16:
        return 2;
      case kInt32:
      case kUInt32:
      case kSingle:
        return 4;
      case kInt64:
      case kUInt64:
      case kDouble:
      case kTimeSpan:
      case kDateTime:
        return 8;
      default:
        return 0;
    }
  }

  // Consumes whatever the format puts after the type byte. The names and library ids are dropped,
  // but reading them keeps the cursor in step.
  MemberType ReadTypeInfo(uint8_t binaryType) {
    MemberType t;
    t.binaryType = binaryType;
    switch (binaryType) {
      case kPrimitive:
      case kPrimitiveArray:
        t.primitive = PrimitiveTypeByte("member type information");
        break;
      case kSystemClass:
        String("a member's class name");
        break;
      case kClass:
        String("a member's class name");
        I32("a member's library id");
        break;
      case kString:
      case kObject:
      case kObjectArray:
      case kStringArray:
        break;
      default:
        Fail("unknown member type " + std::to_string(binaryType));
    }
    return t;
  }

  ClassMeta ReadClassInfo(int32_t& objectId, bool typed, bool system) {
    ClassMeta meta;
    objectId = I32("class information");
    meta.name = String("a class name");
    int32_t count = Count("member count");
    // Every member takes at least one byte of name: a count beyond that is damage.
    Need(static_cast<uint64_t>(count), "the member names");
    meta.memberNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) meta.memberNames.push_back(String("a member name"));
    if (typed) {
      Need(static_cast<uint64_t>(count), "the member types");
      // The type bytes of all members come first, then the extra information in the same order,
      // hence two passes.
      std::vector<uint8_t> kinds(static_cast<size_t>(count));
      for (auto& k : kinds) k = U8("the member types");
      meta.memberTypes.reserve(kinds.size());
      for (uint8_t k : kinds) meta.memberTypes.push_back(ReadTypeInfo(k));
    }
    if (!system) {
      meta.libraryId = I32("a library id");
      // A library has to be declared before a class uses it. This also lets Resolve look up the
      // root's library without a check of its own.
      if (!libraries_.count(meta.libraryId)) {
        Fail("class " + meta.name + " names library " + std::to_string(meta.libraryId) +
             ", which was not declared before it");
      }
    }
    return meta;
  }

  void ReadMembers(int32_t objectId, int32_t metaId, int depth) {
    // Nested records may add classes to metas_ while this reference is in use; an unordered_map
    // keeps its elements in place when it rehashes.
    const ClassMeta& meta = metas_.at(metaId);
    Object object;
    object.kind = Object::kClassObject;
    object.metaId = metaId;
    int64_t nulls = 0;
    size_t count = meta.memberNames.size();
    for (size_t i = 0; i < count; ++i) {
      if (nulls > 0) {
        --nulls;
        continue;
      }
      const MemberType* type = meta.memberTypes.empty() ? nullptr : &meta.memberTypes[i];
      if (type && type->binaryType == kPrimitive) {
        SkipPrimitive(type->primitive);
        continue;
      }
      Value v = ReadRecord(depth + 1);
      if (v.kind == Value::kEnd) Fail("the stream ends inside the members of " + meta.name);
      if (v.kind == Value::kNullRun) {
        if (v.n > static_cast<int64_t>(count - i))
          Fail("a run of nulls is longer than the members left");
        // This member takes the first null. With 5 members, a run of 3 at i = 1 leaves nulls = 2,
        // which skips members 2 and 3; reading resumes at 4.
        nulls = v.n - 1;
      } else if (v.kind == Value::kRef) {
        object.refs.emplace_back(i, static_cast<int32_t>(v.n));
      }
    }
    Define(objectId, std::move(object));
  }

  void ReadClass(uint8_t record, int depth, int32_t& id) {
    bool typed = record == kClassWithMembersAndTypes || record == kSystemClassWithMembersAndTypes;
    bool system = record == kSystemClassWithMembers || record == kSystemClassWithMembersAndTypes;
    ClassMeta meta = ReadClassInfo(id, typed, system);
    if (metas_.count(id)) Fail("object id " + std::to_string(id) + " is defined twice");
    // Stored before the members are read, so a nested kClassWithId record can already reuse this
    // layout, as when an object holds another of its own class.
    metas_.emplace(id, std::move(meta));
    ReadMembers(id, id, depth);
  }

  // Elements of an array that are records (objects, strings, nested arrays).
  void ReadRecordElements(uint64_t length, int depth) {
    uint64_t i = 0;
    while (i < length) {
      Value v = ReadRecord(depth + 1);
      if (v.kind == Value::kEnd) Fail("the stream ends inside an array");
      if (v.kind == Value::kNullRun) {
        if (static_cast<uint64_t>(v.n) > length - i)
          Fail("a run of nulls is longer than the array");
        i += static_cast<uint64_t>(v.n);
      } else {
        ++i;
      }
    }
  }

  void ReadPrimitiveElements(uint64_t length, uint8_t type) {
    if (int size = FixedSize(type)) {
      Skip(length * static_cast<uint64_t>(size), "an array of primitives");
      return;
    }
    // Variable-sized elements take at least one byte each.
    if (type != kNull) Need(length, "an array of primitives");
    // Null elements take no bytes, so a large declared length returns without looping.
    if (type == kNull) return;
    for (uint64_t i = 0; i < length; ++i) SkipPrimitive(type);
  }

  void ReadBinaryArray(int depth) {
    int32_t id = I32("an array");
    uint8_t arrayType = U8("an array");
    if (arrayType > 5) Fail("unknown array kind " + std::to_string(arrayType));
    int32_t rank = Count("array rank");
    if (rank == 0) Fail("an array of rank 0");
    Need(static_cast<uint64_t>(rank) * 4, "the array lengths");
    uint64_t total = 1;
    for (int32_t r = 0; r < rank; ++r) {
      uint64_t n = static_cast<uint64_t>(Count("array length"));
      // Caps the product before it can overflow: a total over 2^31 becomes 2^32, which stays too
      // large for later nonzero lengths. Lengths 3 and 4 give 12; a length of 0 makes the whole
      // array empty.
      total = n == 0 ? 0 : (total > (1ull << 31) / n ? (1ull << 32) : total * n);
    }
    if (total > (1ull << 31)) Fail("an array with more than 2^31 elements");
    // Kinds 3 to 5 carry one lower bound per dimension.
    if (arrayType >= 3) Skip(static_cast<uint64_t>(rank) * 4, "the array lower bounds");
    MemberType type = ReadTypeInfo(U8("an array element type"));
    Define(id, Object{Object::kArrayObject});
    if (type.binaryType == kPrimitive) {
      ReadPrimitiveElements(total, type.primitive);
    } else {
      ReadRecordElements(total, depth);
    }
  }

  Value ReadRecord(int depth) {
    if (depth > kMaxDepth)
      Fail("objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    // Loops because a library record is not a value: once it is stored, the next record is read in
    // its place.
    for (;;) {
      uint8_t record = U8("a record");
      switch (record) {
        case kBinaryLibrary: {  // may come before any record that first uses it
          int32_t id = I32("a library record");
          std::string name = String("a library name");
          if (!libraries_.emplace(id, std::move(name)).second) {
            Fail("library id " + std::to_string(id) + " is declared twice");
          }
          continue;
        }
        case kMessageEnd:
          return {Value::kEnd};
        case kClassWithMembersAndTypes:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembers:
        case kSystemClassWithMembers: {
          int32_t id = 0;
          ReadClass(record, depth, id);
          return {Value::kRef, id};
        }
        case kClassWithId: {
          int32_t id = I32("a class record");
          int32_t metaId = I32("a class record");
          if (!metas_.count(metaId)) {
            Fail("a class record refers to the unknown class of object " + std::to_string(metaId));
          }
          ReadMembers(id, metaId, depth);
          return {Value::kRef, id};
        }
        case kBinaryObjectString: {
          int32_t id = I32("a string record");
          Object object{Object::kStringObject};
          object.text = String("a string");
          Define(id, std::move(object));
          return {Value::kRef, id};
        }
        case kMemberReference:
          return {Value::kRef, I32("a reference")};
        case kObjectNull:
          return {Value::kNull};
        case kObjectNullMultiple256:
        case kObjectNullMultiple: {
          int64_t n =
              record == kObjectNullMultiple ? Count("a run of nulls") : U8("a run of nulls");
          // Callers rely on at least one null: ReadRecordElements would not advance on zero, and
          // ReadMembers would set nulls to -1.
          if (n == 0) Fail("a run of zero nulls");
          return {Value::kNullRun, n};
        }
        case kMemberPrimitiveTyped:
          SkipPrimitive(PrimitiveTypeByte("a primitive"));
          return {};
        case kArraySinglePrimitive: {
          int32_t id = I32("an array");
          int32_t length = Count("array length");
          uint8_t type = PrimitiveTypeByte("an array element type");
          Define(id, Object{Object::kArrayObject});
          ReadPrimitiveElements(static_cast<uint64_t>(length), type);
          return {Value::kRef, id};
        }
        case kArraySingleObject:
        case kArraySingleString: {
          int32_t id = I32("an array");
          int32_t length = Count("array length");
          Define(id, Object{Object::kArrayObject});
          ReadRecordElements(static_cast<uint64_t>(length), depth);
          return {Value::kRef, id};
        }
        case kBinaryArray:
          ReadBinaryArray(depth);
          // Returns kNone, so the owner keeps no reference to this array.
          return {};
        case kSerializedStreamHeader:
          // Steps back so that the reported offset is that of the record byte itself.
          --pos_;
          Fail("a second stream header inside the stream");
        default:
          --pos_;
          Fail("unknown record type " + std::to_string(record));
      }
    }
  }

  void Resolve(std::string_view memberName, NrbfStream::ReadResult& result) {
    auto root = objects_.find(rootId_);
    if (root == objects_.end()) Fail("the root object " + std::to_string(rootId_) + " is missing");
    if (root->second.kind != Object::kClassObject) Fail("the root object is not a class instance");
    const ClassMeta& meta = metas_.at(root->second.metaId);
    result.className = meta.name;
    if (meta.libraryId >= 0) result.libraryName = libraries_.at(meta.libraryId);
    size_t index = meta.memberNames.size();
    // With repeated names the last one wins.
    for (size_t i = 0; i < meta.memberNames.size(); ++i) {
      if (meta.memberNames[i] == memberName) index = i;
    }
    std::string member(memberName);
    if (index == meta.memberNames.size()) Fail(meta.name + " has no member " + member);
    if (!meta.memberTypes.empty()) {
      uint8_t kind = meta.memberTypes[index].binaryType;
      // A member declared as object may still hold a string; that is settled below by the object
      // it refers to.
      if (kind != kString && kind != kObject) Fail("member " + member + " is not a string");
    }
    for (auto& [i, id] : root->second.refs) {
      if (i != index) continue;
      auto target = objects_.find(id);
      if (target == objects_.end())
        Fail("member " + member + " refers to a missing object " + std::to_string(id));
      if (target->second.kind != Object::kStringObject)
        Fail("member " + member + " is not a string");
      // The text can be moved out, since the parser is discarded after this run.
      result.value = std::move(target->second.text);
      return;
    }
    // Nulls leave no entry in refs, so a null member ends up here.
    Fail("member " + member + " is null");
  }

  std::string_view data_;
  size_t pos_ = 0;
  int32_t rootId_ = 0;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, ClassMeta> metas_;
  std::unordered_map<int32_t, Object> objects_;
};

}  // namespace

// Inverse of Parser::String. The do-while writes one 0 byte for empty text; a length of 300
// becomes ac 02.
void NrbfStream::AppendLengthPrefixedString(std::string& out, std::string_view text) {
  uint32_t n = static_cast<uint32_t>(text.size());
  do {
    uint8_t b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    out.push_back(static_cast<char>(b));
  } while (n);
  out.append(text);
}

// The record order is what the reader needs: header, library, class layout, member value, end. The
// string record directly after the layout is the value of the single member.
std::string NrbfStream::WriteStringObject(std::string_view libraryName, std::string_view className,
                                          std::string_view memberName, std::string_view value) {
  // Ids as the platform serializer hands them out: root object 1, its library 2, the string 3.
  constexpr int32_t kRootId = 1, kLibraryId = 2, kStringId = 3;
  std::string out;
  out.reserve(value.size() + className.size() + libraryName.size() + 64);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  AppendInt32(out, kRootId);
  AppendInt32(out, -1);  // header id
  AppendInt32(out, 1);   // major version
  AppendInt32(out, 0);   // minor version

  out.push_back(static_cast<char>(kBinaryLibrary));
  AppendInt32(out, kLibraryId);
  AppendLengthPrefixedString(out, libraryName);

  out.push_back(static_cast<char>(kClassWithMembersAndTypes));
  AppendInt32(out, kRootId);
  AppendLengthPrefixedString(out, className);
  AppendInt32(out, 1);  // member count
  AppendLengthPrefixedString(out, memberName);
  // kString carries no extra type information, so the library id follows at once.
  out.push_back(static_cast<char>(kString));
  AppendInt32(out, kLibraryId);

  out.push_back(static_cast<char>(kBinaryObjectString));
  AppendInt32(out, kStringId);
  AppendLengthPrefixedString(out, value);

  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

NrbfStream::ReadResult NrbfStream::ReadStringMember(std::string_view bytes,
                                                    std::string_view memberName) {
  return Parser(bytes).Run(memberName);
}

}  // namespace KVR::BinaryData
