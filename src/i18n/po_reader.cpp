#include "i18n/po_reader.h"

#include <optional>

namespace i18n {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// "declarations:ScaleString " names the same string as "declarations.scalestring".
std::string IdentifierFromReference(std::string_view rest)
{
    std::string id = LowerAscii(TrimBlanks(rest));
    for (char& c : id) {
        if (c == ':')
            c = '.';
    }
    return id;
}

// Text of a quoted PO string; an unterminated one runs to the end of the line. Escapes other
// than \" \\ \n \t are kept as written.
std::string DecodeQuoted(std::string_view s)
{
    std::string out;
    s = TrimBlanks(s);
    if (s.empty() || s.front() != '"')
        return out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            break;
        if (c != '\\' || i + 1 == s.size()) {
            out += c;
            continue;
        }
        const char e = s[++i];
        switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default:
            out += '\\';
            out += e;
            break;
        }
    }
    return out;
}

// True when line starts with keyword as a whole word; rest then holds what follows it.
bool MatchKeyword(std::string_view line, std::string_view keyword, std::string_view& rest)
{
    if (!line.starts_with(keyword))
        return false;
    rest = line.substr(keyword.size());
    return rest.empty() || IsBlank(rest.front()) || rest.front() == '"';
}

struct Entry {
    std::string identifier;
    std::string msgid;
    std::string msgstr;
    bool hasMsgstr = false;
    // A message with a context answers only look-ups in that context, and the program makes none.
    bool hasContext = false;
};

enum class Field { None, Id, Str };

class Reader {
public:
    explicit Reader(const PoKeys* wanted) : m_wanted(wanted) {}
    void line(std::string_view line);
    PoTables finish();

private:
    void closeEntry();
    // A second message under one reference line has no reference of its own.
    void startSecondMessage();

    const PoKeys* m_wanted; // all entries when null
    PoTables m_tables;
    // First translation given for each msgid, lent to later entries left untranslated.
    std::map<std::string, std::string, std::less<>> m_firstTranslation;
    std::optional<Entry> m_entry; // empty while in the header
    Field m_field = Field::None;
};

void Reader::closeEntry()
{
    if (!m_entry)
        return;
    Entry& e = *m_entry;
    if (e.hasContext) {
        // Neither kept nor lent: its msgid may be a built-in text used in another sense.
        m_entry.reset();
        return;
    }
    // The translation is copied only into a table that takes it: a file of many twins of one
    // long translation costs no more than its size.
    const std::string* translation = &e.msgstr;
    if (e.msgstr.empty()) {
        if (auto it = m_firstTranslation.find(e.msgid); it != m_firstTranslation.end())
            translation = &it->second;
    } else if (!m_firstTranslation.contains(e.msgid)) {
        translation = &m_firstTranslation.try_emplace(e.msgid, std::move(e.msgstr)).first->second;
    }
    if (!e.identifier.empty() && !translation->empty()) {
        if (!m_wanted || m_wanted->identifiers.contains(e.identifier))
            m_tables.byIdentifier.try_emplace(std::move(e.identifier), *translation);
        if (!m_wanted || m_wanted->sources.contains(e.msgid))
            m_tables.bySource.try_emplace(std::move(e.msgid), *translation);
    }
    m_entry.reset();
}

void Reader::startSecondMessage()
{
    if (m_entry->hasMsgstr) {
        closeEntry();
        m_entry.emplace();
    }
}

void Reader::line(std::string_view text)
{
    text = TrimBlanks(text);
    std::string_view rest;

    if (text.size() > 2 && text.starts_with("#:") && IsBlank(text[2])) {
        closeEntry();
        m_entry.emplace();
        m_entry->identifier = IdentifierFromReference(text.substr(3));
        m_field = Field::None;
        return;
    }
    if (text.starts_with('#'))
        return; // flags, translator comments, previous msgids, obsolete entries

    if (!m_entry)
        return; // header

    if (text.starts_with('"')) {
        if (m_field == Field::Id)
            m_entry->msgid += DecodeQuoted(text);
        else if (m_field == Field::Str)
            m_entry->msgstr += DecodeQuoted(text);
        return;
    }
    if (MatchKeyword(text, "msgctxt", rest)) {
        // The context opens its message, so after a msgstr it starts a second message.
        startSecondMessage();
        m_entry->hasContext = true;
        m_field = Field::None;
        return;
    }
    if (MatchKeyword(text, "msgid", rest)) {
        startSecondMessage();
        m_entry->msgid = DecodeQuoted(rest);
        m_field = Field::Id;
        return;
    }
    if (MatchKeyword(text, "msgstr", rest)) {
        m_entry->msgstr = DecodeQuoted(rest);
        m_entry->hasMsgstr = true;
        m_field = Field::Str;
        return;
    }
    // msgid_plural, msgstr[n]: their continuation lines must not join msgid or msgstr.
    if (text.starts_with("msg"))
        m_field = Field::None;
}

PoTables Reader::finish()
{
    closeEntry();
    return std::move(m_tables);
}

} // namespace

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

namespace {

PoTables Read(std::string_view content, const PoKeys* wanted)
{
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);

    Reader reader(wanted);
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        reader.line(line);
    }
    return reader.finish();
}

} // namespace

PoTables ReadPo(std::string_view content) { return Read(content, nullptr); }

PoTables ReadPo(std::string_view content, const PoKeys& wanted) { return Read(content, &wanted); }

} // namespace i18n
