/*
 * Adapts the checker's form interface two ways: PreviewCheckerForm passes each call on to the
 * wizard's TVXTPreview, and CollectingCheckerForm keeps the messages in a vector for use without a
 * window. Both hand Messages to the notice window in the same view shape.
 */
#include "checker/komunikaty_sprawdzacza.h"

#include "forms/vxt_preview.h"

namespace davevo {

TVXTReport* PreviewCheckerForm::VXTReport() const { return m_preview.VXTReport(); }

void PreviewCheckerForm::ClearMessages() { m_preview.ClearMessages(); }

void PreviewCheckerForm::AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                                    const QString& cellName, TVXTReport* report)
{
    m_preview.AddMessage(kind, title, content, cellName, report);
}

int PreviewCheckerForm::GetCountMessages(TVevavutListMessageKindSet kinds) const
{
    return m_preview.GetCountMessages(kinds);
}

std::vector<TVevavuMessageItemView> PreviewCheckerForm::Messages() const
{
    std::vector<TVevavuMessageItemView> items;
    const TVevavuMessagesList* list = m_preview.Messages();
    // A null list yields an empty vector; the item's group number is read as the message kind.
    for (int n = 0; list && n < list->Count(); ++n) {
        const TVevavuMessageItem& item = list->Item(n);
        items.push_back({static_cast<TVevavuListMessageKind>(item.GroupID), item.Caption, item.SubItems});
    }
    return items;
}

void PreviewCheckerForm::UpdatePreviewCells(TVXTCustomCell* currentCell) { m_preview.UpdatePreviewCells(currentCell); }

void PreviewCheckerForm::Invalidate() { m_preview.update(); }

void CollectingCheckerForm::AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                                       const QString& cellName, TVXTReport* report)
{
    messages.push_back({kind, title, content, cellName, report});
}

int CollectingCheckerForm::GetCountMessages(TVevavutListMessageKindSet kinds) const
{
    int n = 0;
    // Counts only the messages whose kind is in the given set; an empty set gives 0.
    for (const Message& m : messages)
        n += kinds.contains(m.kind) ? 1 : 0;
    return n;
}

std::vector<TVevavuMessageItemView> CollectingCheckerForm::Messages() const
{
    std::vector<TVevavuMessageItemView> items;
    for (const Message& m : messages)
        items.push_back({m.kind, m.title + QStringLiteral("  "), {m.content}});
    return items;
}

} // namespace davevo
