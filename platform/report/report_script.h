#pragma once

// The layouts' scripts only build the outline: each page header's and each
// section band's OnBeforePrint procedure calls Outline.LevelRoot,
// Outline.AddItem('...') and Outline.LevelUp. This runs exactly those
// statements; other statements of a procedure are skipped.

#include <QHash>
#include <QStringList>

#include <vector>

namespace davevo::report {

struct OutlineItem;

class OutlineBuilder {
public:
    OutlineBuilder();
    ~OutlineBuilder();
    // A new item under the current one, which it then becomes.
    void addItem(const QString& text, int page, double top);
    void levelUp();
    void levelRoot();
    std::vector<OutlineItem> takeItems();

private:
    std::vector<OutlineItem>& currentLevel();
    std::vector<OutlineItem> m_items;
    std::vector<size_t> m_path;
};

class ReportScript {
public:
    explicit ReportScript(const QStringList& lines);

    struct Statement {
        enum class Kind { AddItem, LevelUp, LevelRoot } kind;
        QString text;
    };

    bool hasProcedure(const QString& name) const;
    const std::vector<Statement>* procedure(const QString& name) const;
    void run(const QString& procedure, OutlineBuilder& outline, int page, double top) const;

private:
    QHash<QString, std::vector<Statement>> m_procedures; // by lower-case name
};

} // namespace davevo::report
