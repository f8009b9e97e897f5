#pragma once

// The kinds of the checker's messages and a message as a message list holds
// it. These are the message list's own types; they stand here until the
// form engine's message list is part of the program, and go then.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace davevo {
namespace message_list_types {

enum TVevavuListMessageKind { mkNone, mkError, mkWarning, mkInfo, mkHint };

// A set of message kinds (what GetCountMessages counts).
class TVevavutListMessageKindSet {
public:
    constexpr TVevavutListMessageKindSet() = default;
    constexpr TVevavutListMessageKindSet(std::initializer_list<TVevavuListMessageKind> kinds)
    {
        for (TVevavuListMessageKind k : kinds)
            m_bits |= 1u << k;
    }
    constexpr bool contains(TVevavuListMessageKind k) const { return m_bits & (1u << k); }

private:
    unsigned m_bits = 0;
};

} // namespace message_list_types

using namespace message_list_types;

// One message as a list shows it: the kind, the caption (the title and two
// blanks) and the content lines (a long message: its cut first line, then
// the whole text).
struct TVevavuMessageItemView {
    TVevavuListMessageKind kind = mkNone;
    QString caption;
    QStringList subItems;
};

} // namespace davevo
