#pragma once

// The editable on-screen form: one form report shown on its printed layout,
// page by page, with its editable cells filled in place through edit
// controls its host hands over, an outline of its pages and sections,
// thumbnails, text search, and a bottom pane with the description of the
// selected cell and the list of check messages.
//
// The cells on the prepared pages are copies of the layout's cells: an edit
// on a page cell is written back into the layout cell, the report
// recalculates, and every page copy is refreshed from its layout cell.

#include "forms/vxt_message_list.h"
#include "forms/vxt_report.h"
#include "forms/vxt_workspace.h"

#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>
#include <QHash>

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QKeyEvent;
class QMouseEvent;

namespace davevo {

class TVXTPreview;

// What a message carries back to its cell: the cell's name and its report
// (not owned); both empty for a message that names no cell.
class TVXTMessageObject {
public:
    TVXTMessageObject(const QString& cellName, TVXTReport* report) : m_cellName(cellName), m_report(report) {}
    const QString& CellName() const { return m_cellName; }
    TVXTReport* Report() const { return m_report; }

private:
    QString m_cellName;
    TVXTReport* m_report;
};

// The host sets `control` to the control that edits the cell (already
// holding the cell's value) or leaves it null.
using TVXTGetEditControlEvent = std::function<void(TVXTCustomCell* sender, TVXTEditControl*& control)>;
// Every key typed in an edit control, after the form's own handling
// ('\t' Tab, '\r' Enter, '\x1b' Escape); a null character drops the key.
using TVXTKeyPressControlEvent = std::function<void(TVXTCustomCell* sender, QChar& key)>;
// The host moves the value of the control it handed over into the page cell.
using TVXTSetCellValueEvent = std::function<void(TVXTCustomCell* sender)>;
using TVXTMessageDblClickEvent = std::function<void(TVXTPreview* sender, TVXTReport* report, const QString& cellName)>;
using TfrxPageChangedEvent = std::function<void(TVXTPreview* sender, int pageNo)>;
using TVXTPreviewNotifyEvent = std::function<void(TVXTPreview* sender)>;
using TVXTPreviewMouseEvent = std::function<void(TVXTPreviewWorkspace* sender, QMouseEvent* event)>;

// The one message the form shows itself (a search without a hit) goes
// through this hook; the program sets it to its message window. Without a
// hook the message goes to the message seam as an information with "OK".
using TVXTPreviewMessageHook = std::function<void(const QString& text)>;
void SetVXTPreviewMessageHook(TVXTPreviewMessageHook hook);

class TVXTPreview : public QFrame {
    Q_OBJECT
public:
    explicit TVXTPreview(QWidget* parent = nullptr);
    ~TVXTPreview() override;

    // ---- the shown report (not owned: the host sets null before it frees it)
    TVXTReport* VXTReport() const { return m_report; }
    // Saves the report shown so far (AutoSaveData), connects the new one
    // and shows its first page; null disconnects.
    void SetVXTReport(TVXTReport* report);
    void ConnectReport();
    void DisconnectReport();
    // Close the editor with saving, run the report's own print or preview,
    // then show the report again.
    void Print(TVXTPrintType printType, bool showDialog);
    void Preview(TVXTPrintType printType);

    // ---- cells
    TVXTCustomCell* ActiveCell() const;
    QString ActiveCellName() const;
    TVXTCustomCell* GetActiveCell() const { return ActiveCell(); }
    void UpdateCellValue(TVXTCustomCell* cell);
    void UpdatePreviewCells(TVXTCustomCell* currentCell);
    void ShowEditor(TVXTCustomCell* cell, bool edit);
    void HideEditor(TVXTCustomCell* cell, bool saveValue);
    void SelectCell(TVXTCustomCell* cell);
    void SelectCellByName(const QString& name);
    bool SelectNextCell(bool forward, bool autoEdit);
    // The page cell of that name on the given page (0-based), or the first
    // one on any page with page -1.
    TVXTCustomCell* PageCell(const QString& name, int page = -1) const;
    // The 0-based page holding a page cell, -1 when none.
    int PageOfCell(const TVXTCustomCell* cell) const;

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    bool EditorVisible() const { return m_editorVisible; }

    // Keys of the host's dialog handling: Enter and Tab while an editor is
    // shown, Tab on the form. True when the key was used.
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers);

    // ---- pages, zoom, view
    int PageNo() const { return m_pageNo; }
    void SetPageNo(int value);
    int PageCount() const;
    void First() { SetPageNo(1); }
    void Next() { SetPageNo(PageNo() + 1); }
    void Prior() { SetPageNo(PageNo() - 1); }
    void Last() { SetPageNo(PageCount()); }
    double Zoom() const { return m_zoom; }
    void SetZoom(double value);
    TfrxZoomMode ZoomMode() const { return m_zoomMode; }
    void SetZoomMode(TfrxZoomMode value);
    void MouseWheelScroll(int delta, bool horz, bool zoom);
    int GetTopPosition() const;
    void ScrollToPosition(int pageNo, int top);

    bool OutlineVisible() const { return m_outlineVisible; }
    void SetOutlineVisible(bool value);
    int OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(int value);
    bool ThumbnailVisible() const { return m_thumbnailVisible; }
    void SetThumbnailVisible(bool value);
    QTreeWidget* OutlineTree() const { return m_outline; }
    TVXTPreviewWorkspace* Workspace() const { return m_workspace; }
    TVXTPreviewWorkspace* Thumbnail() const { return m_thumbnail; }
    QColor BackColor() const;
    void SetBackColor(const QColor& colour);

    bool Locked() const { return m_locked; }
    bool Running() const { return m_running; }
    bool Refreshing() const { return m_refreshing; }
    void Lock();
    void Unlock();
    // Prepares the report again and restores page, scroll offset and the
    // selected cell.
    void RefreshReport();
    void ClearPages();
    void UpdatePageLayout();
    void UpdateOutlineTree();
    void ExpandOutline();
    void CollapseOutline();
    void ShowProgressMessage(const QString& text);
    void HideProgressMessage();

    // ---- text search (the state is shared by every form)
    bool FindText(const QString& text, bool fromTop, bool caseSensitive);
    bool FindTextFound() const;
    void FindTextClear();
    void FindNext();
    void FindDialog();

    // ---- prepared-pages files
    void SaveToFile(const QString& fileName);
    void SaveToFile();
    void LoadFromFile(const QString& fileName);
    void LoadFromFile();

    // ---- messages and description
    void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                    const QString& cellName, TVXTReport* report);
    void ClearMessages();
    int GetCountMessages(TVevavutListMessageKindSet kinds) const;
    int CountMessages(TVevavutListMessageKindSet kinds) const { return GetCountMessages(kinds); }
    int MessageHeight() const { return m_messageHeight; }
    void SetMessageHeight(int value);
    bool ShowMessages() const { return m_showMessages; }
    void SetShowMessages(bool value);
    bool ShowCellDescription() const { return m_showCellDescription; }
    void SetShowCellDescription(bool value);
    bool GroupMessages() const;
    void SetGroupMessages(bool value);
    TVevavuMessagesList* Messages() const { return m_messages; }
    QTextEdit* CellDescription() const { return m_description; }
    QWidget* DescriptionPanel() const { return m_pane; }
    void UpdateCellDescription(TVXTCustomCell* cell);
    void MessageItemDblClick(int itemIndex);

    // ---- events of the host
    TVXTGetEditControlEvent OnGetEditControl;
    TVXTKeyPressControlEvent OnKeyPressControl;
    TVXTSetCellValueEvent OnSetCellValue;
    TVXTMessageDblClickEvent OnMessageDblClick;
    TfrxPageChangedEvent OnPageChanged;
    TVXTPreviewNotifyEvent OnClick;
    TVXTPreviewNotifyEvent OnDblClick;
    TVXTPreviewMouseEvent OnMouseDown;

    // ---- called by the workspace
    void KeyDown(QKeyEvent* event);
    void CellKeyDown(int key);
    void ReportClickObject(report::View* object);
    void CloseEditor();
    // A scroll of the page area ends editing, storing the typed value.
    void CloseEditorForScroll();
    // The drawing context of a prepared page (0-based) in the main
    // workspace's viewport.
    report::DrawContext PageContext(int page) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SplitterBar;
    void Init();
    void realign();
    void workspacesChanged(bool repaintOnly);
    void buildPageCellIndex();
    void selectEditableCell(const QString& name, bool scrollIntoView);
    void bringIntoView(TVXTCustomCell* cell, int page);
    void EditControlKeyPress(QChar& key, Qt::KeyboardModifiers modifiers);
    void EditControlExit();
    void DoSetCellValue(TVXTCustomCell* cell);
    void takeOverControl(TVXTEditControl* control);
    void releaseControl();
    bool searchText();
    void repaintWorkspaces();

    TVXTReport* m_report = nullptr;
    report::PreparedReport* m_pages = nullptr;

    TVXTPreviewWorkspace* m_workspace = nullptr;
    TVXTPreviewWorkspace* m_thumbnail = nullptr;
    QTreeWidget* m_outline = nullptr;
    SplitterBar* m_splitter = nullptr;
    SplitterBar* m_splitterDown = nullptr;
    QWidget* m_pane = nullptr;
    QTextEdit* m_description = nullptr;
    TVevavuMessagesList* m_messages = nullptr;
    QFrame* m_messagePanel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;

    int m_pageNo = 1;
    double m_zoom = 1;
    TfrxZoomMode m_zoomMode = zmDefault;
    bool m_outlineVisible = false;
    int m_outlineWidth = 120;
    bool m_thumbnailVisible = false;
    bool m_locked = false;
    bool m_running = false;
    bool m_refreshing = false;
    bool m_allowF3 = false;
    bool m_readOnly = true;
    bool m_editorVisible = false;
    bool m_showMessages = false;
    bool m_showCellDescription = false;
    int m_messageHeight = 48;
    bool m_hidingEditor = false;
    bool m_showingEditor = false;
    TVXTCustomCell* m_editingCell = nullptr; // the page cell whose editor is open
    int m_lastFoundPage = 0; // where the next search starts (0-based)
    QList<QPointer<QWidget>> m_adopted; // host controls re-parented here, handed back at the end

    // The edit control taken over, with the widgets whose keys and focus
    // the form watches.
    TVXTEditControl* m_control = nullptr;

    // Page cells by name, made once per preparation (the pages do not
    // change between preparations).
    QHash<QString, std::vector<TVXTCustomCell*>> m_pageCells;
};

} // namespace davevo
