/*
 * Turns descriptor bytes into wide text, splits the text into semicolon-ended commands, and splits
 * each command into a tree of tokens and parenthesised lists. Named definitions are kept so that
 * later commands can use them. LoadDescriptor reads and decodes the file, and LoadDescriptorText
 * gathers the commands. RunCommand tokenizes each command and sends DEFINE to HandleDefine and
 * every other name to the subclass's HandleCommand. The DataTo conversions give handlers typed
 * parameters, resolving names through mDefineMap and copying values through CopyValue, which
 * spends a budget shared by the whole load. Error keeps only the first message.
 */
#include "engine/font/desc_parser.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <fstream>
#include <iterator>

namespace vantor {

// Copies the token text into a new element. Lists duplicate through the copy constructor below.
std::unique_ptr<DataElement> SingleDataElementW::Duplicate() const {
  return std::make_unique<SingleDataElementW>(mString);
}

// Deep copy: each child is duplicated through its own virtual Duplicate, so nested lists are
// copied all the way down and the copy shares no element with the original.
ListDataElement::ListDataElement(const ListDataElement& other) : DataElement(true) {
  mElementVector.reserve(other.mElementVector.size());
  for (const auto& element : other.mElementVector) mElementVector.push_back(element->Duplicate());
}

std::unique_ptr<DataElement> ListDataElement::Duplicate() const {
  return std::make_unique<ListDataElement>(*this);
}

// Upper-cases ASCII letters only; every other character stays as it is, so names match without
// regard to ASCII case.
std::wstring ToUpper(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
  return text;
}

namespace {

// A leading FF FE or FE FF marks UTF-16 in little- or big-endian order and is skipped; any other
// input is read one byte per character. For example, FF FE 41 00 gives L"A". An odd trailing byte
// after a mark is dropped, because each unit needs two bytes.
std::wstring DecodeDescriptorBytes(const std::string& bytes) {
  std::wstring text;
  // Bytes go through unsigned char so that values above 0x7F do not sign-extend into negative wide
  // characters.
  auto byte = [&](size_t i) { return unsigned(static_cast<unsigned char>(bytes[i])); };
  bool littleEndian = bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE;
  bool bigEndian = bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF;
  if (littleEndian || bigEndian) {
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text.push_back(wchar_t(littleEndian ? byte(i) | (byte(i + 1) << 8) : (byte(i) << 8) | byte(i + 1)));
  } else {
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) text.push_back(wchar_t(byte(i)));
  }
  return text;
}

bool IsQuote(wchar_t c) {
  return c == L'"' || c == L'\'';
}

// Strips leading spaces, tabs and newlines only, and keeps trailing whitespace. All-blank text
// becomes empty, which RunCommand treats as no command.
std::wstring TrimmedCommandText(const std::wstring& command) {
  size_t first = command.find_first_not_of(L" \t\n");
  return first == std::wstring::npos ? std::wstring() : command.substr(first);
}

}  // namespace

// Keeps the first message and ignores later ones, so an outer "Unknown Error" does not hide the
// cause set inside a handler. It always returns false, so callers can write return Error(...).
bool DescParserW::Error(const std::wstring& text) {
  if (mError.empty()) mError = text;
  return false;
}

bool DescParserW::LoadDescriptor(const std::string& fileName) {
  mError.clear();
  mCurrentLine.clear();
  mCurrentLineNum = 0;
  std::optional<std::string> bytes = ReadFileUpTo(fileName, kMaxFileBytes);
  if (!bytes) return Error(L"Unable to Open File");
  // ReadFileUpTo returns at most kMaxFileBytes + 1 bytes, so a size above the limit can only mean
  // the file is longer than allowed.
  if (bytes->size() > kMaxFileBytes) return Error(L"Descriptor Too Large");
  return LoadDescriptorText(DecodeDescriptorBytes(*bytes));
}

std::optional<std::string> DescParserW::ReadFileUpTo(const std::string& fileName, size_t limit) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  // The size the file gives is only a first guess: a pipe gives none, and a
  // file may grow while it is read.
  size_t expected = 0;
  // The seek fails on streams without an end; expected then stays 0 and the chunk loop does all
  // the reading.
  if (in.seekg(0, std::ios::end)) {
    const std::streamoff end = in.tellg();
    if (end > 0) expected = static_cast<size_t>(std::min<uint64_t>(uint64_t(end), uint64_t(limit) + 1));
  }
  // The seek may leave error bits set; clearing them before and after rewinding lets the reads
  // start from the first byte.
  in.clear();
  in.seekg(0, std::ios::beg);
  in.clear();

  std::string bytes(expected, '\0');
  in.read(bytes.data(), std::streamsize(expected));
  // gcount trims the buffer to what was really read, for a file that shrank after its size was
  // taken.
  bytes.resize(size_t(in.gcount()));
  char chunk[4096];
  // Goes on past the guessed size until end of file or until one byte beyond the limit is held.
  // Each read asks only for enough to reach limit + 1; for example, with limit 10, the loop stops
  // once 11 bytes are held.
  while (in && bytes.size() <= limit) {
    in.read(chunk, std::streamsize(std::min(sizeof chunk, limit + 1 - bytes.size())));
    bytes.append(chunk, size_t(in.gcount()));
  }
  return bytes;
}

// Gathers characters into commands: comments and blank lines vanish, a
// semicolon outside quotes ends a command, and each command runs as soon as it
// is complete so that a later command sees the earlier definitions.
bool DescParserW::LoadDescriptorText(const std::wstring& text) {
  mError.clear();
  mCurrentLine.clear();
  mCurrentLineNum = 0;
  mCopyBudget = kMaxCopiedElements;

  std::wstring command;
  bool commandStarted = false;
  // commandLine is the line of the current command's first visible character, which the error
  // report shows.
  int line = 1;
  int commandLine = 1;
  bool atLineStart = true;
  wchar_t quote = 0;
  const size_t size = text.size();
  for (size_t i = 0; i < size; ++i) {
    wchar_t c = text[i];
    // Carriage returns are dropped everywhere, so CRLF and LF files count lines the same way.
    if (c == L'\r') continue;
    // Blanks and empty lines at a line start are skipped only outside quotes. A newline inside
    // quotes leaves atLineStart false, so a # on the next line stays text.
    if (quote == 0 && atLineStart) {
      if (c == L' ' || c == L'\t') continue;
      if (c == L'\n') {
        ++line;
        continue;
      }
      // A # is a comment only as the first non-blank character of a line. The loop stops before
      // the newline so that the next pass counts it.
      if (c == L'#') {
        while (i + 1 < size && text[i + 1] != L'\n') ++i;
        continue;
      }
      atLineStart = false;
    }
    if (c == L'\n') {
      ++line;
      atLineStart = quote == 0;
    }
    // A semicolon ends the command only outside quotes, and the semicolon itself is not kept.
    if (quote == 0 && c == L';') {
      if (!RunCommand(command, commandLine)) return false;
      command.clear();
      commandStarted = false;
      continue;
    }
    // The line is taken from the first visible character, not from the previous semicolon, so a
    // command that follows blank lines reports its own line.
    if (!commandStarted && c != L' ' && c != L'\t' && c != L'\n') {
      commandStarted = true;
      commandLine = line;
    }
    command.push_back(c);
    if (c == L'\\') {
      // The escaped character is kept with its backslash; the tokenizer decides
      // what it means. Either way it neither opens nor closes a quote.
      while (i + 1 < size && text[i + 1] == L'\r') ++i;
      if (i + 1 < size) {
        command.push_back(text[++i]);
        if (text[i] == L'\n') ++line;
      }
    } else if (quote == 0 && IsQuote(c)) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    }
  }
  // Text after the last semicolon runs as a final command; a blank rest is a no-op in RunCommand.
  return RunCommand(command, commandLine);
}

bool DescParserW::RunCommand(const std::wstring& command, int line) {
  // mCurrentLine and mCurrentLineNum stay set when the command fails, so the error report can
  // quote it. They are cleared only on success.
  mCurrentLine = TrimmedCommandText(command);
  mCurrentLineNum = line;
  if (mCurrentLine.empty()) return true;

  ListDataElement params;
  if (!Tokenize(command, &params)) return false;
  if (!params.mElementVector.empty()) {
    const DataElement* name = params.mElementVector[0].get();
    // A command whose first value is a list, as in (a) b;, has no name.
    if (name->mIsList) return Error(L"Missing Command");
    bool ok = ToUpper(static_cast<const SingleDataElementW*>(name)->mString) == L"DEFINE"
                  ? HandleDefine(params)
                  : HandleCommand(params);
    // Kept only if the handler returned false without setting its own message.
    if (!ok) return Error(L"Unknown Error");
  }
  mCurrentLine.clear();
  mCurrentLineNum = 0;
  return true;
}

// Builds the tree with a stack of open lists: result is the bottom, '(' appends a new list to the
// current one and pushes it, and ')' pops. Blanks and commas end a token, while quoted text stays
// one token with its quotes. Example: a (1, 'x y') gives a, then a list holding 1 and 'x y'.
bool DescParserW::Tokenize(const std::wstring& command, ListDataElement* result) {
  std::vector<ListDataElement*> open{result};
  std::wstring token;
  bool haveToken = false;
  wchar_t quote = 0;
  auto flush = [&] {
    if (!haveToken) return;
    open.back()->mElementVector.push_back(std::make_unique<SingleDataElementW>(std::move(token)));
    token.clear();
    haveToken = false;
  };

  const size_t size = command.size();
  for (size_t i = 0; i < size; ++i) {
    wchar_t c = command[i];
    // Inside quotes a backslash is kept with its follower, so an escaped quote does not close the
    // string.
    if (quote != 0) {
      token.push_back(c);
      if (c == L'\\' && i + 1 < size)
        token.push_back(command[++i]);
      else if (c == quote)
        quote = 0;
      continue;
    }
    switch (c) {
      // Outside quotes the backslash is dropped and the next character is kept literally, so \( or
      // \, becomes part of a token instead of a delimiter.
      case L'\\':
        haveToken = true;
        if (i + 1 < size) token.push_back(command[++i]);
        break;
      case L' ':
      case L'\t':
      case L'\n':
      case L',':
        flush();
        break;
      case L'(': {
        // A list must follow a separator: ab(1) is an error, not a name glued to a list.
        if (haveToken) return Error(L"Unexpected List Start");
        // open holds the root plus one entry per open list, so its size counts depth from the
        // root.
        if (int(open.size()) > kMaxListDepth) return Error(L"List Nesting Too Deep");
        auto list = std::make_unique<ListDataElement>();
        ListDataElement* inner = list.get();
        open.back()->mElementVector.push_back(std::move(list));
        open.push_back(inner);
        break;
      }
      case L')':
        flush();
        // Only the root is open, so this ')' has no matching '('.
        if (open.size() == 1) return Error(L"Unexpected List End");
        open.pop_back();
        break;
      // A quote may start mid-token, as in ab"c d", and the whole span then joins one token.
      case L'"':
      case L'\'':
        quote = c;
        token.push_back(c);
        haveToken = true;
        break;
      default:
        token.push_back(c);
        haveToken = true;
        break;
    }
  }
  if (quote == L'"') return Error(L"Unterminated Double Quotes");
  if (quote == L'\'') return Error(L"Unterminated Single Quotes");
  flush();
  if (open.size() > 1) return Error(L"Unterminated List");
  return true;
}

bool DescParserW::HandleDefine(const ListDataElement& params) {
  // Exactly DEFINE, a name and one value; a list counts as one value.
  if (params.mElementVector.size() != 3) return Error(L"Invalid Number of Parameters");
  const DataElement* name = params.mElementVector[1].get();
  if (name->mIsList) return Error(L"Invalid Paramater Type");
  const std::wstring& nameText = static_cast<const SingleDataElementW*>(name)->mString;
  // A literal is never dereferenced, so a definition under such a name could never be used.
  if (IsImmediate(nameText)) return Error(L"Invalid Paramater Type");
  // Names in the value are replaced by their current definitions now, so redefining one later does
  // not change this value. Redefining this name replaces its old value.
  std::unique_ptr<DataElement> value = CopyValue(*params.mElementVector[2], true, 0);
  if (value == nullptr) return false;
  mDefineMap[ToUpper(nameText)] = std::move(value);
  return true;
}

// Decides by the first character only: "12abc" is a literal and "x" is a name. An empty token
// counts as a name.
bool DescParserW::IsImmediate(const std::wstring& token) {
  if (token.empty()) return false;
  wchar_t c = token[0];
  return (c >= L'0' && c <= L'9') || c == L'-' || c == L'+' || IsQuote(c);
}

// Returns the token unchanged unless it starts and ends with the same quote. Example: 'it''s'
// gives it's.
std::wstring DescParserW::Unquote(const std::wstring& token) {
  if (token.size() < 2 || !IsQuote(token[0]) || token.back() != token[0]) return token;
  wchar_t quote = token[0];
  std::wstring result;
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    result.push_back(token[i]);
    if (token[i] == quote && i + 2 < token.size() && token[i + 1] == quote) ++i;
  }
  return result;
}

// Accepts an optional minus, then decimal digits or 0x with hex digits; a plus sign, blanks or
// trailing text are rejected. Decimal allows -2147483648 through 2147483647. Hex allows up to
// 0xFFFFFFFF, so 0x80000000 is INT_MIN and -0x1 is -1.
bool DescParserW::StringToInt(const std::wstring& text, int* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == L'-') {
    negative = true;
    ++i;
  }
  int64_t result = 0;
  bool hex = i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X');
  if (hex) {
    i += 2;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
      wchar_t c = text[i];
      int digit = c >= L'0' && c <= L'9'   ? c - L'0'
                  : c >= L'a' && c <= L'f' ? c - L'a' + 10
                  : c >= L'A' && c <= L'F' ? c - L'A' + 10
                                           : -1;
      if (digit < 0) return false;
      result = result * 16 + digit;
      // Checked after each digit, so the value never grows beyond 36 bits and the int64 cannot
      // overflow.
      if (result > 0xFFFFFFFFll) return false;
    }
    // Hexadecimal spells the 32 bits, so 0xFFFFFFFF is -1.
    result = int64_t(int32_t(uint32_t(result)));
  } else {
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
      wchar_t c = text[i];
      if (c < L'0' || c > L'9') return false;
      result = result * 10 + (c - L'0');
      // 0x80000000 is let through for the minus case; the positive limit is checked after the
      // loop.
      if (result > 0x80000000ll) return false;
    }
    if (!negative && result > 0x7FFFFFFFll) return false;
  }
  *value = int(negative ? -result : result);
  return true;
}

// Needs at least one digit before an optional point, and takes no exponent or plus sign. Example:
// -2.25 gives 2, then adds 0.2 and 0.05, then negates.
bool DescParserW::StringToDouble(const std::wstring& text, double* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == L'-') {
    negative = true;
    ++i;
  }
  size_t digitsStart = i;
  double result = 0.0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
    result = result * 10.0 + (text[i] - L'0');
  if (i == digitsStart) return false;
  if (i < text.size() && text[i] == L'.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, scale *= 0.1)
      result += (text[i] - L'0') * scale;
  }
  if (i != text.size()) return false;
  *value = negative ? -result : result;
  return true;
}

const DataElement* DescParserW::Dereference(const std::wstring& name) const {
  auto found = mDefineMap.find(ToUpper(name));
  return found == mDefineMap.end() ? nullptr : found->second.get();
}

std::unique_ptr<DataElement> DescParserW::CopyValue(const DataElement& source, bool substitute, int depth) {
  // Each element copied, list or single, spends one unit of the budget, so definitions built from
  // definitions stop at kMaxCopiedElements.
  if (mCopyBudget == 0) {
    Error(L"Descriptor Too Large");
    return nullptr;
  }
  --mCopyBudget;
  if (!source.mIsList) {
    const std::wstring& text = static_cast<const SingleDataElementW&>(source).mString;
    if (substitute && !IsImmediate(text)) {
      // Definitions were substituted when they were made, so a value is copied
      // as it stands: a definition cannot refer to itself.
      if (const DataElement* definition = Dereference(text)) return CopyValue(*definition, false, depth);
    }
    return std::make_unique<SingleDataElementW>(text);
  }
  // A substituted definition keeps the depth of the place where it is used, so a defined list
  // inside nested lists still counts toward kMaxListDepth.
  if (depth >= kMaxListDepth) {
    Error(L"List Nesting Too Deep");
    return nullptr;
  }
  auto list = std::make_unique<ListDataElement>();
  for (const auto& element : static_cast<const ListDataElement&>(source).mElementVector) {
    std::unique_ptr<DataElement> copy = CopyValue(*element, substitute, depth + 1);
    if (copy == nullptr) return nullptr;
    list->mElementVector.push_back(std::move(copy));
  }
  return list;
}

// Only a name defined as a single value is replaced. A name defined as a list, or not defined at
// all, is used as its own text; for example, after Define F 'a.png', F gives a.png.
bool DescParserW::DataToString(const DataElement* source, std::wstring* value) {
  if (source->mIsList) return Error(L"Invalid Paramater Type");
  std::wstring text = static_cast<const SingleDataElementW*>(source)->mString;
  if (!IsImmediate(text)) {
    const DataElement* definition = Dereference(text);
    if (definition != nullptr && !definition->mIsList)
      text = static_cast<const SingleDataElementW*>(definition)->mString;
  }
  *value = Unquote(text);
  return true;
}

bool DescParserW::DataToInt(const DataElement* source, int* value) {
  if (source->mIsList) return Error(L"Invalid Paramater Type");
  const std::wstring& text = static_cast<const SingleDataElementW*>(source)->mString;
  // No dereference here, so a bare name fails even when it is defined as a number. Inside a list,
  // DataToList has already substituted it.
  if (!IsImmediate(text) || !StringToInt(text, value)) return Error(L"Invalid Paramater Type");
  return true;
}

bool DescParserW::DataToList(const DataElement* source, ListDataElement* value) {
  const DataElement* list = source;
  if (!source->mIsList) {
    const std::wstring& name = static_cast<const SingleDataElementW*>(source)->mString;
    if (IsImmediate(name)) return Error(L"Invalid Paramater Type");
    list = Dereference(name);
    if (list == nullptr || !list->mIsList) return Error(L"Unable to Dereference \"" + name + L"\"");
  }
  // A written list has its names substituted. A definition was substituted when it was made, so it
  // is copied as it stands.
  std::unique_ptr<DataElement> copy = CopyValue(*list, source->mIsList, 0);
  if (copy == nullptr) return false;
  value->mElementVector = std::move(static_cast<ListDataElement*>(copy.get())->mElementVector);
  return true;
}

bool DescParserW::DataToStringVector(const DataElement* source, std::vector<std::wstring>* values) {
  ListDataElement list;
  if (!DataToList(source, &list)) return false;
  values->clear();
  for (const auto& element : list.mElementVector) {
    if (element->mIsList) return Error(L"Invalid Paramater Type");
    values->push_back(Unquote(static_cast<const SingleDataElementW*>(element.get())->mString));
  }
  return true;
}

bool DescParserW::DataToIntVector(const DataElement* source, std::vector<int>* values) {
  ListDataElement list;
  if (!DataToList(source, &list)) return false;
  values->clear();
  for (const auto& element : list.mElementVector) {
    int value = 0;
    if (!DataToInt(element.get(), &value)) return false;
    values->push_back(value);
  }
  return true;
}

bool DescParserW::DataToDoubleVector(const DataElement* source, std::vector<double>* values) {
  ListDataElement list;
  if (!DataToList(source, &list)) return false;
  values->clear();
  for (const auto& element : list.mElementVector) {
    double value = 0.0;
    if (element->mIsList) return Error(L"Invalid Paramater Type");
    const std::wstring& text = static_cast<const SingleDataElementW*>(element.get())->mString;
    // The literal test comes first, so an undefined name fails as a type error.
    if (!IsImmediate(text) || !StringToDouble(text, &value)) return Error(L"Invalid Paramater Type");
    values->push_back(value);
  }
  return true;
}

}  // namespace vantor
