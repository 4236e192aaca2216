// The small command language of font descriptors: reading a file into
// commands, splitting a command into values, definitions and the conversions a
// command applies to its parameters. Subclasses give the commands a meaning.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

class DataElement {
 public:
  explicit DataElement(bool isList) : mIsList(isList) {}
  virtual ~DataElement() = default;
  virtual std::unique_ptr<DataElement> Duplicate() const = 0;

  const bool mIsList;
};

// One token as written, quotes included.
class SingleDataElementW final : public DataElement {
 public:
  explicit SingleDataElementW(std::wstring value) : DataElement(false), mString(std::move(value)) {}
  std::unique_ptr<DataElement> Duplicate() const override;

  std::wstring mString;
};

class ListDataElement final : public DataElement {
 public:
  ListDataElement() : DataElement(true) {}
  ListDataElement(const ListDataElement& other);
  ListDataElement& operator=(const ListDataElement&) = delete;
  std::unique_ptr<DataElement> Duplicate() const override;

  std::vector<std::unique_ptr<DataElement>> mElementVector;
};

class DescParserW {
 public:
  // Inputs beyond these bounds are errors, so no descriptor can exhaust memory,
  // the stack or the time: a file larger than kMaxFileBytes, lists nested deeper
  // than kMaxListDepth (also after definitions are substituted) and more than
  // kMaxCopiedElements values copied out of definitions over the whole file
  // (definitions of definitions would otherwise grow exponentially).
  static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
  static constexpr int kMaxListDepth = 64;
  static constexpr size_t kMaxCopiedElements = 1 << 20;

  DescParserW() = default;
  virtual ~DescParserW() = default;
  DescParserW(const DescParserW&) = delete;
  DescParserW& operator=(const DescParserW&) = delete;

  // Reads and runs every command of the file; false at the first error, which
  // mError, mCurrentLine and mCurrentLineNum then describe.
  bool LoadDescriptor(const std::string& fileName);
  // The same over text already decoded (one wide character per code unit).
  bool LoadDescriptorText(const std::wstring& text);
  // The bytes of a file, but no more than limit + 1 of them, so a longer file
  // shows as longer than the limit. The buffer grows with the file: the limit
  // is a bound, not an allocation. None when the file cannot be opened.
  static std::optional<std::string> ReadFileUpTo(const std::string& fileName, size_t limit);

  // A literal: begins with a digit, "-", "+" or a quote; other tokens are names.
  static bool IsImmediate(const std::wstring& token);
  // Outer quotes removed, a doubled quote inside read as one.
  static std::wstring Unquote(const std::wstring& token);
  static bool StringToInt(const std::wstring& text, int* value);
  static bool StringToDouble(const std::wstring& text, double* value);

  // The value of a definition (any case of its name), or none.
  const DataElement* Dereference(const std::wstring& name) const;

  std::wstring mError;
  std::wstring mCurrentLine;  // the text of the command being run, empty outside one
  int mCurrentLineNum = 0;
  std::map<std::wstring, std::unique_ptr<DataElement>> mDefineMap;  // upper-cased names

 protected:
  // Runs one command other than Define; params[0] is its name.
  virtual bool HandleCommand(const ListDataElement& params) = 0;

  bool Error(const std::wstring& text);

  // A parameter as a string: a defined single value's text, else the token, unquoted.
  bool DataToString(const DataElement* source, std::wstring* value);
  // Stand-alone numbers must be literals.
  bool DataToInt(const DataElement* source, int* value);
  // A list with its defined names replaced; a name must be defined as a list.
  bool DataToList(const DataElement* source, ListDataElement* value);
  bool DataToStringVector(const DataElement* source, std::vector<std::wstring>* values);
  bool DataToIntVector(const DataElement* source, std::vector<int>* values);
  bool DataToDoubleVector(const DataElement* source, std::vector<double>* values);
  // Copies a value; with substitute, every name that has a definition becomes
  // a copy of that definition. None (with the error set) beyond the bounds.
  std::unique_ptr<DataElement> CopyValue(const DataElement& source, bool substitute, int depth);

 private:
  bool HandleDefine(const ListDataElement& params);
  bool RunCommand(const std::wstring& command, int line);
  bool Tokenize(const std::wstring& command, ListDataElement* result);

  size_t mCopyBudget = kMaxCopiedElements;
};

std::wstring ToUpper(std::wstring text);

}  // namespace vantor
