/*
 * Shows messages in a two-column QTreeWidget: the caption, then the content cut at its first line
 * break, with the full content as tooltip. The messages are owned in m_items, and m_viewItems
 * holds each one's tree row at the same position. Each row stores its message index under
 * kIndexRole, and the delegate, the double-click handler and the selection read it back. In group
 * view the rows hang under one bold header per kind, stored as -2 - kind so it never passes as an
 * index. Switching views rebuilds every row from the owned items.
 */
#include "forms/vxt_message_list.h"

#include "forms/look.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace davevo {

namespace {

// On column 0: the message index of a row, or -2 - kind on a group header.
constexpr int kIndexRole = Qt::UserRole + 1;

// Where the content is cut: the 1-based position of its first line break,
// capped at 100; 0 without a line break.
int cutPosition(const QString& content)
{
    int p = -1;
    for (int i = 0; i < content.size(); ++i) {
        if (content[i] == QLatin1Char('\r') || content[i] == QLatin1Char('\n')) {
            p = i;
            break;
        }
    }
    if (p < 0)
        return 0;
    // "Sum\nmore" has its break at 3 and gives 4, so AddMessage keeps left(3) = "Sum"; a break at
    // 150 gives 100, keeping the first 99 characters.
    return std::min(p + 1, 100);
}

} // namespace

QColor VevavuMessageKindColors(TVevavuListMessageKind kind)
{
    switch (kind) {
    case mkError:
        return QColor(0xFF, 0, 0);
    case mkWarning:
        return QColor(0, 0, 0xFF);
    case mkInfo:
        return QColor(0, 0x80, 0);
    case mkHint:
        return QColor(0x80, 0x80, 0x80);
    case mkNone:
        break;
    }
    return QColor(0, 0, 0);
}

QString VevavuMessageKindGroupHeader(TVevavuListMessageKind kind)
{
    static const char* const headers[] = {"None", "Error", "Warning", "Info", "Hint"};
    // Indexed directly by the numeric value of kind.
    return QString::fromLatin1(headers[kind]);
}

QImage VevavuMessageKindPicture(TVevavuListMessageKind kind)
{
    QImage image = PrzezroczystyObrazek(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor colour = VevavuMessageKindColors(kind);
    switch (kind) {
    case mkError: // a red disc with a white cross
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case mkWarning: { // a yellow triangle with an exclamation mark
        QPolygonF triangle;
        triangle << QPointF(8, 1) << QPointF(15, 14.5) << QPointF(1, 14.5);
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xD0, 0x20));
        p.drawPolygon(triangle);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.5));
        break;
    }
    case mkInfo: // a green disc with an "i"
    case mkHint: // a grey disc with a "?"
    case mkNone: { // a black disc with a dot
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // Info, hint and none share the disc in the kind's colour; only the white mark differs.
        const QString mark = kind == mkInfo ? QStringLiteral("i") : kind == mkHint ? QStringLiteral("?") : QStringLiteral("•");
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, mark);
        break;
    }
    }
    return image;
}

// Titles bold in the colour of their kind (without group view), contents
// italic in the list's colour, or in the kind's colour when the title is blank.
class TVevavuMessagesList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(TVevavuMessagesList* list) : QStyledItemDelegate(list), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The index is read from column 0 for both columns, so the content cell finds the same
        // message; headers carry negative values and keep the default style.
        const int item = index.siblingAtColumn(0).data(kIndexRole).toInt();
        if (item < 0 || item >= m_list->Count())
            return; // a group header
        const TVevavuMessageItem& message = m_list->Item(item);
        const auto kind = static_cast<TVevavuListMessageKind>(message.GroupID);
        QColor colour = option->palette.color(QPalette::Text);
        if (index.column() == 0) {
            if (!m_list->GroupView()) {
                option->font.setBold(true);
                colour = VevavuMessageKindColors(kind);
            }
        } else {
            option->font.setItalic(true);
            if (message.Caption.trimmed().isEmpty())
                colour = VevavuMessageKindColors(kind);
        }
        // Highlighted text keeps the kind colour, and the highlight is a fixed light colour, so a
        // selected row stays readable.
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
        option->palette.setColor(QPalette::Highlight, QColor(0xCC, 0xE8, 0xFF));
    }

private:
    TVevavuMessagesList* m_list;
};

TVevavuMessagesList::TVevavuMessagesList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("VevavuMessagesList"));
    setColumnCount(2);
    setHeaderLabels({QString(), QString()});
    header()->setStretchLastSection(true);
    header()->resizeSection(0, 160);
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setItemDelegate(new Delegate(this));
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        const int index = indexOfViewItem(item);
        // Headers (index -1) and unselected rows are ignored; OnItemDblClick is optional.
        if (index < 0 || !item->isSelected())
            return;
        if (OnItemDblClick)
            OnItemDblClick(this, index);
    });
}

TVevavuMessagesList::~TVevavuMessagesList() = default;

void TVevavuMessagesList::AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                                     void* data)
{
    auto item = std::make_unique<TVevavuMessageItem>();
    // The two trailing spaces pad the columns; InfoTip trims them off again.
    item->Caption = title + QStringLiteral("  ");
    item->GroupID = kind;
    const int p = cutPosition(content);
    // Without a line break there is one sub-item; with one, the cut text plus "..." comes first
    // and the full content second, which InfoTip prefers.
    if (p == 0) {
        item->SubItems << content + QStringLiteral("  ");
    } else {
        item->SubItems << content.left(p - 1) + QStringLiteral("...  ");
        item->SubItems << content;
    }
    if (data)
        item->Data = data;
    addItem(std::move(item));
}

void TVevavuMessagesList::addKept(TVevavuListMessageKind kind, const QString& title, const QString& content,
                                  std::shared_ptr<void> data, const std::type_info* type)
{
    AddMessage(kind, title, content, data.get());
    // Keep holds the shared_ptr so the object lives as long as the message; Data is only its raw
    // pointer, and DataType is recorded only for non-null data.
    if (data)
        m_items.back()->DataType = type;
    m_items.back()->Keep = std::move(data);
}

void TVevavuMessagesList::addItem(std::unique_ptr<TVevavuMessageItem> item)
{
    m_items.push_back(std::move(item));
    // The row index equals the position in m_items, which is also its position in m_viewItems.
    const int index = Count() - 1;
    QTreeWidgetItem* row = makeViewItem(index);
    m_viewItems.push_back(row);
    if (!m_groupView) {
        addTopLevelItem(row);
        return;
    }
    // The header of the kind, made when its first message comes, kept in
    // the order of the kinds.
    const int group = m_items.back()->GroupID;
    QTreeWidgetItem* header = nullptr;
    int insertAt = topLevelItemCount();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // Decodes a header's -2 - kind: a header stored as -4 gives -1 + 4 - 1 = 3.
        const int g = -1 - topLevelItem(i)->data(0, kIndexRole).toInt() - 1;
        if (g == group) {
            header = topLevelItem(i);
            break;
        }
        // Headers stay sorted by kind: with headers for kinds 1 and 3, a first kind-2 message
        // inserts its header at position 1.
        if (g > group) {
            insertAt = i;
            break;
        }
    }
    if (!header) {
        header = new QTreeWidgetItem;
        header->setText(0, VevavuMessageKindGroupHeader(static_cast<TVevavuListMessageKind>(group)));
        header->setIcon(0, QIcon(QPixmap::fromImage(VevavuMessageKindPicture(static_cast<TVevavuListMessageKind>(group)))));
        header->setData(0, kIndexRole, -2 - group);
        header->setFirstColumnSpanned(true);
        QFont f = font();
        f.setBold(true);
        header->setFont(0, f);
        // Enabled but not selectable, so the selection only ever lands on messages.
        header->setFlags(Qt::ItemIsEnabled);
        insertTopLevelItem(insertAt, header);
        // Expanded after insertion, once the header is in the tree.
        header->setExpanded(true);
    }
    header->addChild(row);
}

QTreeWidgetItem* TVevavuMessagesList::makeViewItem(int index)
{
    const TVevavuMessageItem& message = *m_items[static_cast<size_t>(index)];
    auto* row = new QTreeWidgetItem;
    row->setData(0, kIndexRole, index);
    row->setText(0, message.Caption);
    row->setText(1, message.SubItems.value(0));
    // Only flat rows get the kind icon; in group view the header carries it.
    if (!m_groupView) {
        row->setIcon(0, QIcon(QPixmap::fromImage(
                            VevavuMessageKindPicture(static_cast<TVevavuListMessageKind>(message.GroupID)))));
    }
    const QString tip = InfoTip(index);
    row->setToolTip(0, tip);
    row->setToolTip(1, tip);
    return row;
}

void TVevavuMessagesList::rebuildView()
{
    // The selection is saved as a message index, which the rebuild keeps because the items are
    // re-added in their original order.
    const int selected = SelectedIndex();
    // clear deletes the tree rows, so m_viewItems must be emptied before the rows are re-made.
    QTreeWidget::clear();
    m_viewItems.clear();
    std::vector<std::unique_ptr<TVevavuMessageItem>> items = std::move(m_items);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared before
    // addItem appends again.
    m_items.clear();
    for (auto& item : items)
        addItem(std::move(item));
    SetSelectedIndex(selected);
}

int TVevavuMessagesList::indexOfViewItem(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    const int index = item->data(0, kIndexRole).toInt();
    // Rejects the negative header values and any index past the current messages.
    return index >= 0 && index < Count() ? index : -1;
}

int TVevavuMessagesList::IndexOfPointer(const void* pointer) const
{
    for (int i = 0; i < Count(); ++i) {
        // Returns the first message whose Data equals pointer, or -1 when none does.
        if (m_items[static_cast<size_t>(i)]->Data == pointer)
            return i;
    }
    return -1;
}

void TVevavuMessagesList::Clear()
{
    // The tree deletes its rows here, so the raw pointers in m_viewItems are dropped along with
    // the owned items.
    QTreeWidget::clear();
    m_viewItems.clear();
    m_items.clear();
}

int TVevavuMessagesList::SelectedIndex() const
{
    // A current item that is not selected counts as no selection.
    return indexOfViewItem(currentItem() && currentItem()->isSelected() ? currentItem() : nullptr);
}

void TVevavuMessagesList::SetSelectedIndex(int index)
{
    // Any out-of-range index, such as the -1 saved by a rebuild with nothing selected, clears the
    // selection.
    if (index < 0 || index >= Count()) {
        clearSelection();
        return;
    }
    setCurrentItem(m_viewItems[static_cast<size_t>(index)]);
}

QTreeWidgetItem* TVevavuMessagesList::ViewItem(int index) const
{
    return index >= 0 && index < Count() ? m_viewItems[static_cast<size_t>(index)] : nullptr;
}

void TVevavuMessagesList::SetGroupView(bool value)
{
    if (m_groupView == value)
        return;
    m_groupView = value;
    // Root decoration only matters when headers have children.
    setRootIsDecorated(value);
    rebuildView();
}

void TVevavuMessagesList::SetGridLines(bool value)
{
    m_gridLines = value;
    // Grid lines are shown as alternating row colours.
    setAlternatingRowColors(value);
}

QString TVevavuMessagesList::InfoTip(int index) const
{
    const TVevavuMessageItem& message = Item(index);
    // The full content comes first; otherwise the single sub-item is used, trimmed of the padding
    // that AddMessage added.
    if (message.SubItems.size() > 1)
        return message.SubItems[1].trimmed();
    if (message.SubItems.isEmpty())
        return QString();
    return message.SubItems[0].trimmed();
}

} // namespace davevo
