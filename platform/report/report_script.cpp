/*
 * Reads Pascal-like procedure text into lists of outline statements and replays them onto an
 * outline tree. The constructor tokenizes the joined lines and finds each "procedure NAME ...
 * begin ... end". It splits each body at semicolons and "end", keeping only the statements
 * outlineStatement recognises. run looks a procedure up by its lower-case name and calls the
 * builder's addItem, levelUp and levelRoot in order. The builder keeps m_path, the indices from
 * the root to the current item, so each AddItem nests under the one before it until LevelUp or
 * LevelRoot moves back.
 */
#include "platform/report/report_script.h"

#include "platform/report/report.h"

#include <optional>

namespace davevo::report {

OutlineBuilder::OutlineBuilder() = default;
OutlineBuilder::~OutlineBuilder() = default;

std::vector<OutlineItem>& OutlineBuilder::currentLevel()
{
    // Follows m_path from the root list. For example, the path {2, 0} gives the children of the
    // first child of the third top-level item. The indices stay valid because items are only ever
    // appended.
    std::vector<OutlineItem>* level = &m_items;
    for (size_t index : m_path)
        level = &(*level)[index].children;
    return *level;
}

void OutlineBuilder::addItem(const QString& text, int page, double top)
{
    std::vector<OutlineItem>& level = currentLevel();
    level.push_back(OutlineItem{text, page, top, {}});
    // The new item becomes current, so the items added after it nest under it.
    m_path.push_back(level.size() - 1);
}

void OutlineBuilder::levelUp()
{
    // LevelUp at the root is ignored rather than popping an empty path.
    if (!m_path.empty())
        m_path.pop_back();
}

void OutlineBuilder::levelRoot()
{
    m_path.clear();
}

std::vector<OutlineItem> OutlineBuilder::takeItems()
{
    // Clearing the path ensures no index points into the items being moved out, and the next
    // addItem starts again at the root.
    m_path.clear();
    return std::move(m_items);
}

namespace {

struct Token {
    enum class Kind { Identifier, String, Symbol, Number } kind;
    QString text;
};

// Pascal tokens: identifiers, strings ('it''s' and #13 joined), numbers,
// one-character symbols; comments in braces, (* *) and // are skipped.
std::vector<Token> tokenize(const QString& source)
{
    std::vector<Token> tokens;
    const qsizetype n = source.size();
    qsizetype i = 0;
    // Returns a null QChar past the end, so the two-character lookaheads below need no bounds
    // check.
    auto at = [&](qsizetype k) { return k < n ? source[k] : QChar(); };
    while (i < n) {
        const QChar c = source[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('{')) {
            const qsizetype end = source.indexOf(QLatin1Char('}'), i);
            // An unclosed comment swallows the rest of the source; the other two comment forms do
            // the same.
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('(') && at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QLatin1String("*)"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
            const qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            QString value;
            // Adjacent quoted parts and #nn codes join into one string token. For example,
            // 'a'#13'b' gives a, the character 13, and b.
            while (i < n && (source[i] == QLatin1Char('\'') || source[i] == QLatin1Char('#'))) {
                if (source[i] == QLatin1Char('#')) {
                    qsizetype j = i + 1;
                    while (j < n && source[j].isDigit())
                        ++j;
                    // Takes the decimal digits after the hash. A bare # with no digits converts an
                    // empty string, which gives the character 0.
                    value += QChar(source.mid(i + 1, j - i - 1).toInt());
                    i = j;
                    continue;
                }
                ++i;
                while (i < n) {
                    if (source[i] == QLatin1Char('\'')) {
                        // A doubled quote inside a string stands for one quote, so 'it''s' gives
                        // it's.
                        if (at(i + 1) == QLatin1Char('\'')) {
                            value += QLatin1Char('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    value += source[i++];
                }
            }
            tokens.push_back({Token::Kind::String, value});
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < n && (source[j].isLetterOrNumber() || source[j] == QLatin1Char('_')))
                ++j;
            tokens.push_back({Token::Kind::Identifier, source.mid(i, j - i)});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            // Dots count as digits, so 1.5 is one token; signs and exponents are not part of a
            // number.
            while (j < n && (source[j].isDigit() || source[j] == QLatin1Char('.')))
                ++j;
            tokens.push_back({Token::Kind::Number, source.mid(i, j - i)});
            i = j;
        } else {
            // Every other character becomes its own symbol token, so ":=" arrives as two tokens.
            tokens.push_back({Token::Kind::Symbol, QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool isWord(const Token& t, const char* word)
{
    // Words compare case-insensitively, as Pascal keywords and names do.
    return t.kind == Token::Kind::Identifier && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token& t, char symbol)
{
    return t.kind == Token::Kind::Symbol && t.text == QLatin1Char(symbol);
}

std::optional<ReportScript::Statement> outlineStatement(const std::vector<Token>& s)
{
    // Needs at least the tokens Outline, dot and a name. For Outline.AddItem('A' + 'B') only the
    // string tokens are kept and concatenated, giving AB; everything else in the argument is
    // dropped.
    if (s.size() < 3 || !isWord(s[0], "Outline") || !isSymbol(s[1], '.'))
        return std::nullopt;
    if (isWord(s[2], "LevelUp"))
        return ReportScript::Statement{ReportScript::Statement::Kind::LevelUp, {}};
    if (isWord(s[2], "LevelRoot"))
        return ReportScript::Statement{ReportScript::Statement::Kind::LevelRoot, {}};
    if (isWord(s[2], "AddItem")) {
        QString text;
        for (size_t k = 3; k < s.size(); ++k) {
            if (s[k].kind == Token::Kind::String)
                text += s[k].text;
        }
        return ReportScript::Statement{ReportScript::Statement::Kind::AddItem, text};
    }
    return std::nullopt;
}

} // namespace

ReportScript::ReportScript(const QStringList& lines)
{
    const std::vector<Token> tokens = tokenize(lines.join(QLatin1Char('\n')));
    size_t i = 0;
    while (i < tokens.size()) {
        // Tokens outside a procedure header are skipped one at a time.
        if (!isWord(tokens[i], "procedure") || i + 1 >= tokens.size()) {
            ++i;
            continue;
        }
        // The token after "procedure" is the name. It is stored lower-case so every lookup is
        // case-insensitive.
        const QString name = tokens[i + 1].text.toLower();
        i += 2;
        // Skips any parameters and declarations up to the first begin. A procedure with no begin
        // ends the parse.
        while (i < tokens.size() && !isWord(tokens[i], "begin"))
            ++i;
        if (i >= tokens.size())
            break;
        ++i;
        std::vector<Statement> body;
        std::vector<Token> statement;
        // Counts nested begin/end pairs. The body ends when the procedure's own end brings the
        // count to zero. Each end or semicolon closes the statement collected so far.
        int depth = 1;
        while (i < tokens.size() && depth > 0) {
            const Token& t = tokens[i++];
            if (isWord(t, "begin")) {
                ++depth;
                continue;
            }
            if (isWord(t, "end") || isSymbol(t, ';')) {
                if (isWord(t, "end"))
                    --depth;
                if (auto s = outlineStatement(statement))
                    body.push_back(*s);
                statement.clear();
                continue;
            }
            statement.push_back(t);
        }
        // A later procedure with the same lower-case name replaces the earlier one.
        m_procedures.insert(name, std::move(body));
    }
}

bool ReportScript::hasProcedure(const QString& name) const
{
    return m_procedures.contains(name.toLower());
}

const std::vector<ReportScript::Statement>* ReportScript::procedure(const QString& name) const
{
    const auto it = m_procedures.constFind(name.toLower());
    // Returns a pointer into the hash, or null for an unknown name.
    return it == m_procedures.constEnd() ? nullptr : &*it;
}

void ReportScript::run(const QString& name, OutlineBuilder& outline, int page, double top) const
{
    const std::vector<Statement>* statements = procedure(name);
    // An unknown procedure name adds nothing to the outline.
    if (!statements)
        return;
    for (const Statement& s : *statements) {
        switch (s.kind) {
        case Statement::Kind::AddItem:
            // Every item added by one run carries the same page and top.
            outline.addItem(s.text, page, top);
            break;
        case Statement::Kind::LevelUp:
            outline.levelUp();
            break;
        case Statement::Kind::LevelRoot:
            outline.levelRoot();
            break;
        }
    }
}

} // namespace davevo::report
