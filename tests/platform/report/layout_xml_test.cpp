/*
 * Tests the report layout XML reader and writer against a sample layout, with the test classes
 * registered. A fixture loads the sample into a Report before each test and looks objects up by
 * name. The tests then check the values read, a lossless round trip, the writer's notation and
 * left-out defaults, copying, and property access by name. Free-standing tests cover number,
 * colour and font notation, font inheritance from the page, and documents the loader must refuse.
 */
#include "platform/report/report.h"
#include "tests/platform/report/test_cell.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

using namespace davevo::report;
using davevo::report::test::TestCell;

namespace {

class LayoutXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample holds test cells, so their class is registered before the XML is loaded.
        test::registerTestClasses();
        xml = test::readTestData(QStringLiteral("sample_layout.xml"));
        ASSERT_FALSE(xml.isEmpty());
        report.loadFromXml(xml);
    }

    template<class T>
    T* object(const QString& name)
    {
        // Finds any object below the report by name and casts it to T. A missing name or a wrong
        // class records a failure and returns null.
        auto* found = dynamic_cast<T*>(report.findDescendant(name));
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QByteArray xml;
    Report report;
};

// Every object with its class, name and every property, in document order.
void describe(const ReportComponent& c, QStringList& out, int depth = 0)
{
    // Writes one line per object, indented by depth, so two trees compare equal only if shape,
    // classes and every property value match.
    QString line = QString(depth, QLatin1Char(' ')) + c.className();
    for (const auto& [k, v] : c.properties())
        line += QStringLiteral(" %1=%2").arg(k, v);
    out.append(line);
    for (const auto& child : c.children())
        describe(*child, out, depth + 1);
}

} // namespace

TEST_F(LayoutXml, reads_pages_bands_and_objects_with_their_values)
{
    const auto pages = report.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(report.children().front()->className(), QStringLiteral("TfrxDataPage"));
    EXPECT_EQ(pages[0]->bands().size(), 4u);
    EXPECT_EQ(pages[1]->orientation, ReportPage::Orientation::Landscape);
    EXPECT_DOUBLE_EQ(pages[1]->paperWidth, 297);
    EXPECT_EQ(pages[0]->font.charset, 238);

    auto* header = object<PageHeaderBand>(QStringLiteral("PageHeader1"));
    EXPECT_EQ(header->child, QStringLiteral("Child1"));
    EXPECT_EQ(header->onBeforePrint, QStringLiteral("PageHeader1OnBeforePrint"));
    EXPECT_DOUBLE_EQ(header->height, 37.7953);

    auto* title = object<MemoView>(QStringLiteral("Title"));
    EXPECT_EQ(title->text, QStringLiteral("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU"));
    // A height of -16 is 12 points, since 16 × 72 / 96 = 12.
    EXPECT_EQ(title->font.height, -16);
    EXPECT_EQ(title->font.style, FontBold);
    EXPECT_EQ(title->font.size(), 12);
    EXPECT_EQ(title->color, 15790320);
    EXPECT_EQ(title->frame.lines, FrameAll);
    EXPECT_EQ(title->hAlign, HAlign::Center);
    EXPECT_EQ(title->vAlign, VAlign::Center);
    EXPECT_DOUBLE_EQ(title->width, 718.1107);

    auto* notes = object<MemoView>(QStringLiteral("Notes"));
    EXPECT_EQ(notes->text, QStringLiteral("Linia pierwsza\r\nLinia druga & \"trzecia\""));
    EXPECT_DOUBLE_EQ(notes->lineSpacing, 1.5);
    EXPECT_EQ(notes->font.name, QStringLiteral("Times New Roman"));

    EXPECT_EQ(object<ShapeView>(QStringLiteral("Shape1"))->color, 255);
    EXPECT_EQ(object<ShapeView>(QStringLiteral("Ellipse1"))->shape, ShapeView::Kind::Ellipse);
    EXPECT_DOUBLE_EQ(object<ShapeView>(QStringLiteral("Shape1"))->frame.width, 3);
    auto* picture = object<PictureView>(QStringLiteral("Picture1"));
    ASSERT_EQ(picture->image().size(), QSize(4, 4));
    EXPECT_EQ(QColor(picture->image().pixel(1, 1)), QColor(0, 0, 255));
    EXPECT_EQ(object<RichView>(QStringLiteral("Rich1"))->plainText(),
              QStringLiteral("Pouczenie: wypełnić drukiem.\nDruga linia"));
    EXPECT_EQ(object<MasterDataBand>(QStringLiteral("MasterData1"))->rowCount, 2);

    auto* cell = object<TestCell>(QStringLiteral("kom_test_NIP"));
    EXPECT_EQ(cell->cellType, TestCell::CellType::Editable);
    EXPECT_EQ(cell->cellText, QStringLiteral("Identyfikator podatkowy </s>(NIP)"));
    EXPECT_EQ(cell->cellDescription, QStringList({QStringLiteral("{\\rtf1 opis}"), QStringLiteral("druga linia")}));
    EXPECT_DOUBLE_EQ(cell->gapX, 0.3);
    EXPECT_DOUBLE_EQ(cell->gapY, 0.1) << "class default from the constructor";
    EXPECT_DOUBLE_EQ(cell->valueCharWidth, 0.57);
    EXPECT_EQ(cell->valueFont.name, QStringLiteral("Courier New"));
    EXPECT_EQ(cell->property(QStringLiteral("TypeS")), QStringLiteral("stBoth")) << "unknown attributes are kept";
    EXPECT_EQ(report.scriptText.size(), 28);
    EXPECT_EQ(report.property(QStringLiteral("PreviewOptions.Buttons")), QStringLiteral("4095"));
}

TEST_F(LayoutXml, round_trip_keeps_every_object_and_value)
{
    // A second report is loaded from the written XML, and both trees are then described line by
    // line.
    const QByteArray written = report.toXml();
    Report again;
    again.loadFromXml(written);
    QStringList before, after;
    describe(report, before);
    describe(again, after);
    EXPECT_EQ(before, after);
    // Writing the reloaded report must reproduce the same bytes, so output order and formatting
    // depend only on the values.
    EXPECT_EQ(again.toXml(), written) << "a second round trip writes the same bytes";
}

TEST_F(LayoutXml, writer_leaves_out_defaults_and_uses_layout_notation)
{
    const QString written = QString::fromUtf8(report.toXml());
    // Takes the text from the last < before the Name attribute up to the next newline, which is
    // the object's opening tag when each object stands on its own line.
    const auto line = [&](const QString& name) {
        const qsizetype at = written.indexOf(QStringLiteral("Name=\"%1\"").arg(name));
        return written.mid(written.lastIndexOf(QLatin1Char('<'), at),
                           written.indexOf(QLatin1Char('\n'), at) - written.lastIndexOf(QLatin1Char('<'), at));
    };
    EXPECT_TRUE(written.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<TfrxReport ")));

    const QString cell = line(QStringLiteral("kom_test_NIP"));
    // Reals are written with a decimal comma, as in 377,953.
    EXPECT_TRUE(cell.startsWith(QStringLiteral("<TVXTTestCell Name=\"kom_test_NIP\" Left=\"0\" Top=\"30\" Width=\"377,953\"")))
        << cell.toStdString();
    // Angle brackets, CR, LF, ampersand and quotes are written as numeric character references.
    EXPECT_TRUE(cell.contains(QStringLiteral("CellText=\"Identyfikator podatkowy &#60;/s&#62;(NIP)\"")));
    EXPECT_TRUE(cell.contains(QStringLiteral("CellDescription.Text=\"{\\rtf1 opis}&#13;&#10;druga linia\"")));
    EXPECT_TRUE(cell.contains(QStringLiteral("GapX=\"0,3\"")));
    EXPECT_TRUE(cell.contains(QStringLiteral("ValueCharWidth=\"0,57\"")));
    EXPECT_TRUE(cell.contains(QStringLiteral("ShowHint=\"False\"")));
    EXPECT_TRUE(cell.contains(QStringLiteral("Text=\"\""))) << "texts are always written";
    EXPECT_FALSE(cell.contains(QStringLiteral("GapY="))) << "the class default is left out";
    EXPECT_FALSE(cell.contains(QStringLiteral("CellNumber=\"0\"")));
    EXPECT_FALSE(cell.contains(QStringLiteral("ParentFont")));

    const QString notes = line(QStringLiteral("Notes"));
    EXPECT_TRUE(notes.contains(QStringLiteral("Text=\"Linia pierwsza&#13;&#10;Linia druga &#38; &#34;trzecia&#34;\"")));
    EXPECT_TRUE(notes.contains(QStringLiteral("Font.Height=\"-11\"")));
    EXPECT_TRUE(notes.contains(QStringLiteral("LineSpacing=\"1,5\"")));
    EXPECT_FALSE(notes.contains(QStringLiteral("WordWrap"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("Color=\"536870911\"")));

    const QString page2 = line(QStringLiteral("Page2"));
    EXPECT_TRUE(page2.contains(QStringLiteral("Orientation=\"poLandscape\"")));
    EXPECT_TRUE(page2.contains(QStringLiteral("PaperWidth=\"297\"")));
}

TEST_F(LayoutXml, copies_are_distinct_objects_with_the_same_values)
{
    auto* cell = object<TestCell>(QStringLiteral("kom_test_NIP"));
    // This change is made after loading, so the copy must take the current state and not what was
    // read from the file.
    cell->checkState = 3;
    const std::unique_ptr<ReportComponent> copy = cell->clone();
    auto* copied = dynamic_cast<TestCell*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, cell);
    EXPECT_EQ(copied->properties(), cell->properties());
    EXPECT_EQ(copied->checkState, 3) << "assign() carries unpublished state";
    // Changing the copy leaves the original's text as loaded, so the two do not share that field.
    copied->cellText = QStringLiteral("changed");
    EXPECT_EQ(cell->cellText, QStringLiteral("Identyfikator podatkowy </s>(NIP)"));
}

TEST_F(LayoutXml, properties_by_name)
{
    auto* title = object<MemoView>(QStringLiteral("Title"));
    EXPECT_EQ(title->property(QStringLiteral("Font.Height")), QStringLiteral("-16"));
    EXPECT_EQ(title->property(QStringLiteral("HAlign")), QStringLiteral("haCenter"));
    // Left accepts a dot as well as a comma as the decimal separator.
    EXPECT_TRUE(title->setProperty(QStringLiteral("Left"), QStringLiteral("12.5")));
    EXPECT_DOUBLE_EQ(title->left, 12.5);
    EXPECT_FALSE(title->setProperty(QStringLiteral("NoSuchProperty"), QStringLiteral("1")));
    // An unknown property name returns false, while a known enumeration given a value outside its
    // names throws ReportError.
    EXPECT_THROW(title->setProperty(QStringLiteral("HAlign"), QStringLiteral("haSideways")), ReportError);
}

TEST(LayoutNotation, reals_use_a_decimal_comma_and_read_either_separator)
{
    // 37.7953 × 2 = 75.5906, written with a comma, and 1e-7 is written out in full, never with an
    // exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},           {0.1, "0,1"},          {173.85838, "173,85838"}, {37.7953 * 2, "75,5906"},
                 {-2.5, "-2,5"},     {718.1107, "718,1107"}, {1e-7, "0,0000001"},      {1234567.25, "1234567,25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatReal(c.value), QString::fromLatin1(c.text)) << c.text;
        bool ok = false;
        EXPECT_DOUBLE_EQ(parseReal(QString::fromLatin1(c.text), &ok), c.value);
        EXPECT_TRUE(ok);
        // Each text is also parsed with a dot in place of the comma and must give the same value.
        EXPECT_DOUBLE_EQ(parseReal(QString::fromLatin1(c.text).replace(QLatin1Char(','), QLatin1Char('.')), &ok), c.value);
    }
    bool ok = true;
    // ok starts true, so a false result shows that two separators make the text invalid.
    parseReal(QStringLiteral("1,2,3"), &ok);
    EXPECT_FALSE(ok);

    // The user's locale plays no part.
    const QLocale before;
    // setDefault changes the locale for the whole process, so it is switched to Polish, then to US
    // English, and then restored.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_DOUBLE_EQ(parseReal(QStringLiteral("0,1"), &ok), 0.1);
    EXPECT_DOUBLE_EQ(parseReal(QStringLiteral("0.1"), &ok), 0.1);
    EXPECT_EQ(formatReal(1234.5), QStringLiteral("1234,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatReal(1234.5), QStringLiteral("1234,5"));
    QLocale::setDefault(before);
}

TEST(LayoutNotation, a_text_without_a_font_of_its_own_takes_the_page_font)
{
    Report report;
    report.loadFromXml(R"(<TfrxReport><TfrxReportPage Name="P" Font.Name="Times New Roman" Font.Height="-16">
        <TfrxChild Name="C"><TfrxMemoView Name="Inherits"/><TfrxMemoView Name="Own" Font.Height="-9"/>
        <TfrxMemoView Name="NotParent" ParentFont="False"/></TfrxChild></TfrxReportPage></TfrxReport>)");
    // Inherits has no font attributes and takes both the name and the height of the page font.
    EXPECT_EQ(dynamic_cast<MemoView*>(report.findView(QStringLiteral("Inherits")))->font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(dynamic_cast<MemoView*>(report.findView(QStringLiteral("Inherits")))->font.height, -16);
    // Own sets only its height, and its name falls back to Arial instead of the page font.
    EXPECT_EQ(dynamic_cast<MemoView*>(report.findView(QStringLiteral("Own")))->font.name, QStringLiteral("Arial"));
    // With ParentFont off and no font attributes, the height is -13 instead of the page's -16.
    EXPECT_EQ(dynamic_cast<MemoView*>(report.findView(QStringLiteral("NotParent")))->font.height, -13);
}

TEST(LayoutNotation, colours_are_signed_bgr_values_with_none_and_system_colours)
{
    // The low byte is red: 255 gives pure red, and 0xB3E0C5 splits into red C5, green E0 and blue
    // B3.
    EXPECT_EQ(toQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xB3E0C5), QColor(0xC5, 0xE0, 0xB3));
    EXPECT_EQ(toQColor(8421504), QColor(128, 128, 128));
    // This value reads as no colour and gives an invalid QColor.
    EXPECT_FALSE(toQColor(536870911).isValid());
    EXPECT_EQ(toQColor(-16777208), QColor(0, 0, 0)); // window text
    EXPECT_EQ(toQColor(-16777211), QColor(255, 255, 255)); // window
    EXPECT_EQ(fromQColor(QColor(255, 0, 0)), 255);

    MemoView memo;
    // 4294967295 is 2^32 − 1, which as a 32-bit signed value is -1.
    memo.applyProperties({{QStringLiteral("Color"), QStringLiteral("-16777208")},
                          {QStringLiteral("Frame.Color"), QStringLiteral("4294967295")}});
    EXPECT_EQ(memo.color, kColorWindowText);
    EXPECT_EQ(memo.frame.color, -1) << "unsigned spelling of a negative colour";
    EXPECT_EQ(memo.property(QStringLiteral("Color")), QStringLiteral("-16777208"));
}

TEST(LayoutNotation, fonts_map_to_the_installed_metric_twins)
{
    EXPECT_EQ(mapFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
    ReportFont font;
    font.setSize(7);
    // A size in points is stored as a negative height, so 7 pt gives -9 and reads back as 7.
    EXPECT_EQ(font.height, -9);
    EXPECT_EQ(font.size(), 7);
    const QFont q = font.toQFont(2.0);
    // 7 × 96 / 72 = 9.33, times 2 is 18.67, which rounds to 19.
    EXPECT_EQ(q.pixelSize(), 19) << "round(7 pt × 96 / 72 × 2)";
}

TEST(LayoutErrors, broken_documents_are_refused_with_a_clear_message_and_leave_the_report_empty)
{
    // Each broken document comes with a word its error message must contain: an unknown class, a
    // bad real, a child that cannot be nested, truncated input, a document type declaration, or a
    // wrong root element.
    const struct {
        const char* xml;
        const char* expected;
    } cases[] = {
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxNoSuchBand Name=\"B\"/></TfrxReportPage></TfrxReport>",
         "TfrxNoSuchBand"},
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxChild Name=\"C\"><TfrxMemoView Name=\"M\" GapX=\"abc\"/>"
         "</TfrxChild></TfrxReportPage></TfrxReport>",
         "GapX"},
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxChild Name=\"C\"><TfrxMemoView Name=\"M\"><TfrxChild Name=\"D\"/>"
         "</TfrxMemoView></TfrxChild></TfrxReportPage></TfrxReport>",
         "cannot be placed"},
        {"<TfrxReport><TfrxReportPage Name=\"P\">", "line"},
        {"<!DOCTYPE x [<!ENTITY a \"aaaa\">]><TfrxReport Version=\"&a;\"/>", "document type"},
        {"<TfrxReportPage Name=\"P\"/>", "root element"},
    };
    // Each case starts from a loaded one-page report, so an empty report afterwards shows that a
    // failed load also clears what was there before.
    for (const auto& c : cases) {
        Report report;
        report.loadFromXml("<TfrxReport><TfrxReportPage Name=\"Old\"/></TfrxReport>");
        try {
            report.loadFromXml(QByteArray(c.xml));
            // Reaching this line means the broken document was accepted.
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.what();
        }
        EXPECT_TRUE(report.children().empty()) << c.xml;
    }
}
