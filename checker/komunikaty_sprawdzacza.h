#pragma once

// The checker's messages as a message list shows them, and the on-screen
// forms the checker writes into: the wizard window's TVXTPreview, and a
// form without a window that only collects the messages (the headless tool).

#include "forms/vxt_message_list.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace davevo {

class TVXTCustomCell;
class TVXTPreview;
class TVXTReport;

// One message as a list shows it: the kind, the caption (the title and two
// blanks) and the content lines (a long message: its cut first line, then
// the whole text).
struct TVevavuMessageItemView {
    TVevavuListMessageKind kind = mkNone;
    QString caption;
    QStringList subItems;
};

// The on-screen form as the checker uses it: its message list and the
// report it shows.
class CheckerForm {
public:
    virtual ~CheckerForm() = default;

    // The report the form shows; nullptr when none.
    virtual TVXTReport* VXTReport() const = 0;
    virtual void ClearMessages() = 0;
    // One message; an empty cell name and no report when it names no cell.
    virtual void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                            const QString& cellName, TVXTReport* report) = 0;
    virtual int GetCountMessages(TVevavutListMessageKindSet kinds) const = 0;
    // The messages in list order, as the list holds them (for the notice window).
    virtual std::vector<TVevavuMessageItemView> Messages() const = 0;
    // Copies the cells' values and states to the shown pages, and repaints.
    virtual void UpdatePreviewCells(TVXTCustomCell* currentCell) = 0;
    virtual void Invalidate() = 0;
};

// The wizard window's on-screen form.
class PreviewCheckerForm final : public CheckerForm {
public:
    explicit PreviewCheckerForm(TVXTPreview& preview) : m_preview(preview) {}

    TVXTReport* VXTReport() const override;
    void ClearMessages() override;
    void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content, const QString& cellName,
                    TVXTReport* report) override;
    int GetCountMessages(TVevavutListMessageKindSet kinds) const override;
    std::vector<TVevavuMessageItemView> Messages() const override;
    void UpdatePreviewCells(TVXTCustomCell* currentCell) override;
    void Invalidate() override;

private:
    TVXTPreview& m_preview;
};

// A form without a window: keeps the messages with their titles, texts and
// cells, as the list would show them.
class CollectingCheckerForm final : public CheckerForm {
public:
    struct Message {
        TVevavuListMessageKind kind;
        QString title;
        QString content;
        QString cellName;
        TVXTReport* report;
    };

    TVXTReport* VXTReport() const override { return shown; }
    void ClearMessages() override { messages.clear(); }
    void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content, const QString& cellName,
                    TVXTReport* report) override;
    int GetCountMessages(TVevavutListMessageKindSet kinds) const override;
    std::vector<TVevavuMessageItemView> Messages() const override;
    void UpdatePreviewCells(TVXTCustomCell*) override {}
    void Invalidate() override {}

    TVXTReport* shown = nullptr;
    std::vector<Message> messages;
};

} // namespace davevo
