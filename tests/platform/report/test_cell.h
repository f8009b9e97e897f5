/*
 * Test support for the report engine: a MemoView subclass built the way the form cells are, a
 * loader for files under the test data folder, and a printer that googletest uses for outline
 * items in failure messages. TestCell publishes its own fields after the base ones through
 * exchangeProperties. It carries checkState only through assign, and draws its value over the base
 * memo. registerTestClasses hands the cell type to registerReportClass.
 */
#pragma once

// A small cell class derived the way the form cells are, to prove that a
// class from outside the engine reads, writes, copies and draws.

#include "platform/report/report.h"

#include <QFile>
#include <QPainter>

#include <ostream>

namespace davevo::report::test {

class TestCell : public MemoView {
public:
    // The names given to ex.enumeration in exchangeProperties are listed in this same order, so
    // the two lists must change together.
    enum class CellType { Const, Editable, Calculated };

    // Sets the cell's own defaults: a bold size-7 caption font instead of the parent's,
    // expressions off, and a separate bold size-11 font for the value.
    TestCell()
    {
        parentFont = false;
        font.setSize(7);
        font.style = FontBold;
        gapX = 0.1; // centimetres in cells
        gapY = 0.1;
        allowExpressions = false;
        valueFont.name = QStringLiteral("Courier New");
        valueFont.setSize(11);
        valueFont.style = FontBold;
    }
    QString className() const override { return QStringLiteral("TVXTTestCell"); }

    CellType cellType = CellType::Const;
    int cellNumber = 0;
    QString cellText;
    QStringList cellDescription;
    ReportFont valueFont;
    double valueCharWidth = 0.5;
    QString value;
    int checkState = 0; // not published: reaches copies through assign()

    // Base properties are exchanged first, then the cell's own; the value field is stored under
    // the name "CellValue".
    void exchangeProperties(PropertyExchange& ex) override
    {
        MemoView::exchangeProperties(ex);
        ex.enumeration(QStringLiteral("CellType"), cellType, {"etConst", "etEditable", "etCalculated"});
        ex.integer(QStringLiteral("CellNumber"), cellNumber);
        ex.string(QStringLiteral("CellText"), cellText);
        ex.strings(QStringLiteral("CellDescription"), cellDescription);
        ex.font(QStringLiteral("ValueFont"), valueFont);
        ex.real(QStringLiteral("ValueCharWidth"), valueCharWidth);
        ex.string(QStringLiteral("CellValue"), value);
    }
    // When source is not a TestCell the dynamic_cast yields null and checkState keeps its current
    // value.
    void assign(const ReportComponent& source) override
    {
        MemoView::assign(source);
        if (const auto* cell = dynamic_cast<const TestCell*>(&source))
            checkState = cell->checkState;
    }
    bool drawsPrintTypeItself() const override { return true; }
    // Draws the base memo first, then, only when value is non-empty, the value in valueFont scaled
    // by c.scaleY, right- and bottom-aligned within the cell's bounds.
    void draw(DrawContext& c) override
    {
        MemoView::draw(c);
        if (value.isEmpty())
            return;
        const Bounds b = bounds(c);
        c.painter->setFont(valueFont.toQFont(c.scaleY));
        c.painter->setPen(Qt::black);
        c.painter->drawText(b.rect(), Qt::AlignRight | Qt::AlignBottom, value);
    }
};

inline void registerTestClasses()
{
    registerReportClass<TestCell>();
}

// The path is fixed at compile time from DAVEVO_SOURCE_DIR; a file that cannot be opened gives an
// empty array, so callers should check for emptiness.
inline QByteArray readTestData(const QString& name)
{
    QFile file(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/platform/report/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace davevo::report::test

namespace davevo::report {
// googletest finds this through argument-dependent lookup because it sits in OutlineItem's
// namespace; children print recursively inside the brackets, e.g. {"A" page 1 top 2 [{"B" page 1
// top 5 []}]}.
inline void PrintTo(const OutlineItem& item, std::ostream* os)
{
    *os << "{\"" << item.text.toStdString() << "\" page " << item.page << " top " << item.top << " [";
    for (const OutlineItem& child : item.children)
        PrintTo(child, os);
    *os << "]}";
}
} // namespace davevo::report
