#pragma once

// The list of check messages: one line per finding with its kind (error,
// warning, information, hint), its title (the form and position it
// concerns), its content and an attached object that leads back to the
// cell. The on-screen form shows it in its bottom pane; the checker's
// summary window fills one directly.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace davevo {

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
    constexpr bool contains(int k) const { return k >= 0 && k < 32 && (m_bits & (1u << k)); }

private:
    unsigned m_bits = 0;
};

// The font colour of each kind: black, red, blue, green, grey.
QColor VevavuMessageKindColors(TVevavuListMessageKind kind);
// The group header of each kind: "None", "Error", "Warning", "Info", "Hint".
QString VevavuMessageKindGroupHeader(TVevavuListMessageKind kind);
// The picture of each kind ("MKNONE", "MKERROR", "MKWARNING", "MKINFO",
// "MKHINT"), 16 x 16, drawn in code.
QImage VevavuMessageKindPicture(TVevavuListMessageKind kind);

class TVevavuMessagesList;

// One message as the list holds it.
struct TVevavuMessageItem {
    QString Caption;      // the title followed by two blanks
    QStringList SubItems; // the shown content; for multi-line content also the whole content
    int GroupID = 0;      // the kind
    void* Data = nullptr; // the attached object (not owned unless kept below)
    std::shared_ptr<void> Keep; // an attached object that lives as long as the item
    const std::type_info* DataType = nullptr; // the class of a kept object

    // The kept object when it is of class T, else null.
    template<class T>
    T* DataAs() const
    {
        return DataType && *DataType == typeid(T) ? static_cast<T*>(Data) : nullptr;
    }
};

using TVevavuMessageListItemDoubleClick = std::function<void(TVevavuMessagesList* sender, int itemIndex)>;

class TVevavuMessagesList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TVevavuMessagesList(QWidget* parent = nullptr);
    ~TVevavuMessagesList() override;

    // Appends one message; the content is cut as the list shows it (see the
    // .cpp). `data` is stored only when it is not null.
    void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content, void* data = nullptr);
    // The same with an object the item keeps alive (and whose class it knows).
    template<class T>
    void AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                    std::shared_ptr<T> data)
    {
        addKept(kind, title, content, std::static_pointer_cast<void>(std::move(data)), &typeid(T));
    }

    // The index of the first item whose data is `pointer`, -1 when none.
    int IndexOfPointer(const void* pointer) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    const TVevavuMessageItem& Item(int index) const { return *m_items.at(static_cast<size_t>(index)); }
    // Removes every message.
    void Clear();

    // The selected message, -1 when none.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    // Group view: messages under a header per kind, without their pictures.
    bool GroupView() const { return m_groupView; }
    void SetGroupView(bool value);
    bool GridLines() const { return m_gridLines; }
    void SetGridLines(bool value);
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value) { m_rowSelect = value; setSelectionBehavior(value ? SelectRows : SelectItems); }
    bool ShowColumnHeaders() const { return !isHeaderHidden(); }
    void SetShowColumnHeaders(bool value) { setHeaderHidden(!value); }

    // The item's tooltip: the whole content of a multi-line message, else
    // its shown content, trimmed; empty for an item without content.
    QString InfoTip(int index) const;

    // Fired for a double click on a message (not a group header and not
    // the empty space below the items).
    TVevavuMessageListItemDoubleClick OnItemDblClick;

    // The view row of a message (for tests and for scrolling to it).
    QTreeWidgetItem* ViewItem(int index) const;

private:
    class Delegate;
    void addKept(TVevavuListMessageKind kind, const QString& title, const QString& content,
                 std::shared_ptr<void> data, const std::type_info* type);
    void addItem(std::unique_ptr<TVevavuMessageItem> item);
    QTreeWidgetItem* makeViewItem(int index);
    void rebuildView();
    int indexOfViewItem(const QTreeWidgetItem* item) const;

    std::vector<std::unique_ptr<TVevavuMessageItem>> m_items;
    std::vector<QTreeWidgetItem*> m_viewItems;
    bool m_groupView = false;
    bool m_gridLines = false;
    bool m_rowSelect = false;
};

} // namespace davevo
