/*
 * Exercises the Document and Element API from building to bytes and back. A tree is built with
 * setAttribute, findOrAddChild, addChild and setText, then serialised and compared byte for byte.
 * The comparison pins the default output: a UTF-8 declaration line, then the whole tree on one
 * line with no byte order mark. SaveOptions changes the declaration, indentation, line breaks and
 * how empty elements are written. Element values refer into a Document's tree: lookups of the same
 * node compare equal, and a default Element is the null one. appendCopy and setRootCopy deep-copy
 * a subtree so it outlives its source. Parsing is checked for refused DOCTYPEs, size limits,
 * broken input and declared encodings.
 */
#include "platform/xml/document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace davevo::xml;

namespace {

// Reads the literal as UTF-8, so Polish letters in these sources reach QString exactly as written.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Gives the serialised bytes as std::string, so gtest compares them with plain C string literals
// and prints any difference readably.
std::string bytes(const QByteArray& data)
{
    return data.toStdString();
}

} // namespace

TEST(XmlDocument, AttributesKeepTheOrderOfFirstWriteAndNamespacesAreWrittenAsGiven)
{
    Document doc(u("Deklaracja"));
    Element root = doc.root();
    // Attributes keep the order of their first write. xsi:schemaLocation therefore stays first
    // even though its prefix is declared later, and the builder accepts it that way.
    root.setAttribute(u("xsi:schemaLocation"), u("http://crd.gov.pl/wzor/2025/10/03/13898/ placeholder"));
    root.setAttribute(u("xmlns"), u("http://crd.gov.pl/wzor/2025/10/03/13898/"));
    root.setAttribute(u("xmlns:etd"), u("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    root.setAttribute(u("xmlns:xsi"), u("http://www.w3.org/2001/XMLSchema-instance"));
    // A second write keeps the attribute where it was.
    root.setAttribute(u("xsi:schemaLocation"), u("http://crd.gov.pl/wzor/2025/10/03/13898/ "
                                                 "http://crd.gov.pl/wzor/2025/10/03/13898/schemat.xsd"));

    Element header = root.findOrAddChild(u("Naglowek"));
    Element code = header.findOrAddChild(u("KodFormularza"));
    code.setText(u("PIT-37"));
    code.setAttribute(u("kodSystemowy"), u("PIT-37 (31)"));
    code.setAttribute(u("kodPodatku"), u("PIT"));
    code.setAttribute(u("rodzajZobowiazania"), u("Z"));
    code.setAttribute(u("wersjaSchemy"), u("1-1E"));
    header.findOrAddChild(u("WariantFormularza")).setText(u("31"));

    std::vector<Attribute> attributes = root.attributes();
    // Four attributes, not five: the second schemaLocation write replaced the value where it
    // stood.
    ASSERT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes[0].name, u("xsi:schemaLocation"));
    EXPECT_EQ(attributes[1].name, u("xmlns"));
    EXPECT_EQ(attributes[3].name, u("xmlns:xsi"));
    // Setting xmlns as a plain attribute already gives the root that namespace URI, before any
    // parse.
    EXPECT_EQ(root.namespaceUri(), u("http://crd.gov.pl/wzor/2025/10/03/13898/"));

    // KodFormularza received its attributes after its text, yet they are written in the start tag
    // in the order they were set. No whitespace appears between elements.
    EXPECT_EQ(bytes(doc.serialise()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2025/10/03/13898/ "
              "http://crd.gov.pl/wzor/2025/10/03/13898/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2025/10/03/13898/\" "
              "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
              "<Naglowek><KodFormularza kodSystemowy=\"PIT-37 (31)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" "
              "wersjaSchemy=\"1-1E\">PIT-37</KodFormularza><WariantFormularza>31</WariantFormularza></Naglowek>"
              "</Deklaracja>");

    // Read back, the declarations are real namespaces; a parsed document lists
    // its namespace declarations before its other attributes.
    Document back = Document::parse(doc.serialise());
    EXPECT_EQ(back.root().namespaceUri(), u("http://crd.gov.pl/wzor/2025/10/03/13898/"));
    EXPECT_EQ(back.root().attribute(u("xsi:schemaLocation")), root.attribute(u("xsi:schemaLocation")));
    attributes = back.root().attributes();
    ASSERT_EQ(attributes.size(), 4u);
    // After a parse, xmlns sits at index 0 and schemaLocation at index 3. Code comparing attribute
    // lists across a write and a parse must not rely on positions.
    EXPECT_EQ(attributes[0].name, u("xmlns"));
    EXPECT_EQ(attributes[3].name, u("xsi:schemaLocation"));
}

TEST(XmlDocument, FindOrAddKeepsThePlaceOfTheFirstWriteAndAddChildRepeats)
{
    Document doc(u("PozycjeSzczegolowe"));
    Element root = doc.root();
    root.findOrAddChild(u("P_9")).setText(u("1"));
    root.findOrAddChild(u("P_10")).setText(u("2"));
    // P_9 already exists, so this write and the next overwrite its text instead of adding. P_9
    // stays before P_10 and ends with 4.
    root.findOrAddChild(u("P_9")).setText(u("3"));
    root.findOrAddChild(u("P_9")).setText(u("4"));
    for (const char* row : {"a", "b"}) {
        // addChild always appends, so the loop leaves two sibling Pozycja elements with the same
        // name.
        Element g = root.addChild(u("zo3x:Pozycja"));
        g.setAttribute(u("typ"), u("G"));
        g.findOrAddChild(u("zo3x:P_1")).setText(u(row));
    }
    EXPECT_EQ(bytes(root.toXml()),
              "<PozycjeSzczegolowe><P_9>4</P_9><P_10>2</P_10>"
              "<zo3x:Pozycja typ=\"G\"><zo3x:P_1>a</zo3x:P_1></zo3x:Pozycja>"
              "<zo3x:Pozycja typ=\"G\"><zo3x:P_1>b</zo3x:P_1></zo3x:Pozycja></PozycjeSzczegolowe>");
    EXPECT_EQ(root.children(u("zo3x:Pozycja")).size(), 2u);
    EXPECT_EQ(root.childrenByLocalName(u("Pozycja")).size(), 2u);
    // Local-name lookups see only direct children. P_1 sits inside each Pozycja, so the root finds
    // nothing and returns the null Element.
    EXPECT_EQ(root.firstChildByLocalName(u("P_1")), Element());
    EXPECT_EQ(root.children(u("zo3x:Pozycja"))[1].firstChildByLocalName(u("P_1")).text(), u("b"));
    // An unprefixed name has an empty prefix. zo3x:Pozycja splits at the colon into prefix and
    // local name, although no declaration for zo3x exists.
    EXPECT_EQ(root.firstChild(u("P_10")).prefix(), QString());
    EXPECT_EQ(root.children()[2].prefix(), u("zo3x"));
    EXPECT_EQ(root.children()[2].localName(), u("Pozycja"));
}

TEST(XmlDocument, PolishTextAndLineBreaksAreWrittenOnOneLineAndReadBackUnchanged)
{
    Document doc(u("Zalacznik"));
    Element root = doc.root();
    // The text mixes CR LF, a lone LF, markup characters, double quotes and a tab, so every
    // escaping rule for text content is used.
    const QString text = u("Zażółć gęślą jaźń\r\ndruga linia\n<&> \"cudzysłów\"\ttab");
    root.findOrAddChild(u("P_13")).setText(text);
    root.setAttribute(u("rola"), u("Małżonek"));
    root.setAttribute(u("opis"), u("a\"b\r\nc\td<&>"));

    const QByteArray xml = doc.serialise();
    // In text, CR and LF become character references, which keeps the document on one line and
    // stops a parser's line-end normalisation from turning CR LF into LF. Quotes and the tab stay
    // literal there. In attributes, quote, CR, LF and tab are all escaped, since attribute-value
    // normalisation would otherwise turn the whitespace into spaces.
    EXPECT_EQ(bytes(xml),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Zalacznik rola=\"Małżonek\" opis=\"a&quot;b&#13;&#10;c&#9;d&lt;&amp;&gt;\">"
              "<P_13>Zażółć gęślą jaźń&#13;&#10;druga linia&#10;&lt;&amp;&gt; \"cudzysłów\"\ttab</P_13></Zalacznik>");
    EXPECT_EQ(xml.count('\n'), 1) << "declaration line, then the document on one line";
    // No UTF-8 byte order mark precedes the declaration.
    EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));

    Document back = Document::parse(xml);
    // Reading back gives the original string exactly, CR LF included.
    EXPECT_EQ(back.root().firstChild(u("P_13")).text(), text);
    EXPECT_EQ(back.root().attribute(u("opis")), u("a\"b\r\nc\td<&>"));
    EXPECT_EQ(back.root().attribute(u("rola")), u("Małżonek"));
}

TEST(XmlDocument, SaveOptionsControlDeclarationIndentAndEmptyElements)
{
    Document doc(u("TfrxReport"));
    Element root = doc.root();
    root.setAttribute(u("Version"), u("4.15"));
    Element page = root.addChild(u("TfrxReportPage"));
    page.addChild(u("TVXTCellString")).setAttribute(u("Name"), u("kom_pit37_rok"));
    root.addChild(u("Opis")).setText(u("tekst"));
    root.addChild(u("Pusty"));

    SaveOptions layout;
    // The declaration bytes are written as given, followed by lineBreak.
    layout.declaration = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
    layout.lineBreak = "\r\n";
    layout.indent = "  ";
    layout.finalLineBreak = true;
    // With an indent, each element starts its own line, two spaces deeper per level. An element
    // holding only text stays on one line. Childless elements use the short form by default, and
    // finalLineBreak adds the trailing CR LF.
    EXPECT_EQ(bytes(doc.serialise(layout)),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
              "<TfrxReport Version=\"4.15\">\r\n"
              "  <TfrxReportPage>\r\n"
              "    <TVXTCellString Name=\"kom_pit37_rok\"/>\r\n"
              "  </TfrxReportPage>\r\n"
              "  <Opis>tekst</Opis>\r\n"
              "  <Pusty/>\r\n"
              "</TfrxReport>\r\n");

    SaveOptions bare;
    // A cleared declaration drops the first line entirely. The other defaults write everything on
    // one line, and OpenClose writes each empty element as a start and an end tag.
    bare.declaration.clear();
    bare.emptyElements = EmptyElements::OpenClose;
    EXPECT_EQ(bytes(doc.serialise(bare)),
              "<TfrxReport Version=\"4.15\"><TfrxReportPage><TVXTCellString Name=\"kom_pit37_rok\">"
              "</TVXTCellString></TfrxReportPage><Opis>tekst</Opis><Pusty></Pusty></TfrxReport>");
}

TEST(XmlDocument, ImportedElementIsADeepCopyThatOutlivesItsSource)
{
    Document main(u("Deklaracja"));
    Element attachments = main.root().findOrAddChild(u("Zalaczniki"));
    {
        // The attachment document lives only in this block, so the copy made below must stay
        // intact after it is destroyed.
        Document attachment(u("zzu:Zalacznik_ORD-ZU"));
        Element header = attachment.root().findOrAddChild(u("zzu:Naglowek"));
        header.findOrAddChild(u("KodFormularza")).setAttribute(u("kodSystemowy"), u("ORD-ZU (3)"));
        attachment.root().findOrAddChild(u("zzu:PozycjeSzczegolowe")).findOrAddChild(u("zzu:P_13")).setText(u("Powód"));
        // appendCopy returns the new element, already attached under attachments.
        Element copy = attachments.appendCopy(attachment.root());
        EXPECT_EQ(copy.parent(), attachments);
        // Changing the source afterwards does not touch the copy.
        attachment.root().firstChild(u("zzu:PozycjeSzczegolowe")).firstChild(u("zzu:P_13")).setText(u("inny"));
    }
    // Copying a child into its own parent also works: the first copy is duplicated and appended
    // after itself, giving two identical attachments.
    attachments.appendCopy(main.root().firstChild(u("Zalaczniki")).children()[0]);
    // Both copies hold Powód, not the later value inny. The zzu prefixes are kept although no
    // declaration for zzu is written.
    EXPECT_EQ(bytes(main.root().toXml()),
              "<Deklaracja><Zalaczniki>"
              "<zzu:Zalacznik_ORD-ZU><zzu:Naglowek><KodFormularza kodSystemowy=\"ORD-ZU (3)\"/></zzu:Naglowek>"
              "<zzu:PozycjeSzczegolowe><zzu:P_13>Powód</zzu:P_13></zzu:PozycjeSzczegolowe></zzu:Zalacznik_ORD-ZU>"
              "<zzu:Zalacznik_ORD-ZU><zzu:Naglowek><KodFormularza kodSystemowy=\"ORD-ZU (3)\"/></zzu:Naglowek>"
              "<zzu:PozycjeSzczegolowe><zzu:P_13>Powód</zzu:P_13></zzu:PozycjeSzczegolowe></zzu:Zalacznik_ORD-ZU>"
              "</Zalaczniki></Deklaracja>");
}

TEST(XmlDocument, ImportFromAParsedDocumentKeepsItsNamespaceBound)
{
    Document source = Document::parse(
        "<a:Odpowiedz xmlns:a=\"urn:test:a\" xmlns=\"urn:test:d\"><a:Status kod=\"200\">OK</a:Status><Inny/></a:Odpowiedz>");
    Element status = source.root().firstChildByLocalName(u("Status"));
    ASSERT_FALSE(status.isNull());
    EXPECT_EQ(status.name(), u("a:Status"));
    EXPECT_EQ(status.namespaceUri(), u("urn:test:a"));
    // Inny has no prefix, so it takes the default namespace declared on the root.
    EXPECT_EQ(source.root().firstChild(u("Inny")).namespaceUri(), u("urn:test:d"));

    Document target(u("Kopia"));
    // The copy carries the binding of its prefix along. After serialising Kopia and parsing it
    // again, the element is still in urn:test:a.
    target.root().appendCopy(status);
    Document back = Document::parse(target.serialise());
    Element copied = back.root().firstChildByLocalName(u("Status"));
    EXPECT_EQ(copied.namespaceUri(), u("urn:test:a"));
    EXPECT_EQ(copied.attribute(u("kod")), u("200"));
    EXPECT_EQ(copied.text(), u("OK"));

    // A whole parsed document as the root of another keeps its declarations.
    Document whole;
    // A default-constructed Document takes its root from setRootCopy. Its output then equals the
    // source's output byte for byte.
    whole.setRootCopy(source.root());
    EXPECT_EQ(bytes(whole.serialise()), bytes(source.serialise()));
}

TEST(XmlDocument, ParsedAttributesAndChildrenAreReachableByName)
{
    Document doc = Document::parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Potwierdzenie xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"x\" wersja=\"1\">\n"
        "  <NumerReferencyjny>abc</NumerReferencyjny>\n"
        "  <Pozycja n=\"1\"/><Pozycja n=\"2\"/>\n"
        "  <Tekst><![CDATA[a<b]]></Tekst>\n"
        "</Potwierdzenie>");
    Element root = doc.root();
    EXPECT_EQ(root.attribute(u("xsi:type")), u("x"));
    // Namespace declarations stay readable as ordinary attributes, and prefixed attributes are
    // found by their qualified name.
    EXPECT_EQ(root.attribute(u("xmlns:xsi")), u("http://www.w3.org/2001/XMLSchema-instance"));
    // The two-argument form returns the fallback when the attribute is absent.
    EXPECT_EQ(root.attribute(u("brak"), u("domyślna")), u("domyślna"));
    EXPECT_FALSE(root.hasAttribute(u("brak")));
    EXPECT_EQ(root.firstChild(u("NumerReferencyjny")).text(), u("abc"));
    std::vector<Element> rows = root.children(u("Pozycja"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nextSibling(), rows[1]);
    EXPECT_EQ(rows[1].attribute(u("n")), u("2"));
    // CDATA content comes back as plain text, with the bracket unescaped.
    EXPECT_EQ(root.firstChild(u("Tekst")).text(), u("a<b"));
    // Four children although the indented input also has whitespace between the elements: only
    // elements are counted.
    EXPECT_EQ(root.childElementCount(), 4);

    root.removeAttribute(u("wersja"));
    EXPECT_FALSE(root.hasAttribute(u("wersja")));
    // remove detaches the first Pozycja from the root, leaving one.
    rows[0].remove();
    EXPECT_EQ(root.children(u("Pozycja")).size(), 1u);
    // removeChildren also clears the text child, leaving childCount at 0.
    root.firstChild(u("NumerReferencyjny")).removeChildren();
    EXPECT_EQ(root.firstChild(u("NumerReferencyjny")).childCount(), 0);
}

TEST(XmlDocument, InvalidNamesAndUnwritableCharactersAreHandled)
{
    Document doc(u("Dane"));
    // Each bad name is refused both as an element name and as an attribute name. The cases are:
    // empty, a leading digit, a space, two colons and markup characters.
    for (const char* bad : {"", "1abc", "a b", "a:b:c", "<x>"}) {
        EXPECT_THROW(doc.root().findOrAddChild(u(bad)), Error) << bad;
        EXPECT_THROW(doc.root().setAttribute(u(bad), u("v")), Error) << bad;
    }
    // The root name is checked in the constructor too.
    EXPECT_THROW({ Document empty(u("")); }, Error);
    // Non-ASCII letters count as valid name characters.
    EXPECT_TRUE(isValidName(u("Zażółć_1")));

    // Control characters XML cannot carry are left out; everything else stays.
    const QString typed = u("a") + QChar(0x01) + u("b") + QChar(0x1F) + u("c\td\U0001F600");
    doc.root().setText(typed);
    EXPECT_EQ(doc.root().text(), u("abc\td\U0001F600"));
    EXPECT_EQ(Document::parse(doc.serialise()).root().text(), u("abc\td\U0001F600"));
}

TEST(XmlDocument, SafeParseRefusesDangerousAndBrokenInput)
{
    // The file's URL goes into an external-entity declaration below. The final check on each
    // message shows whether the file was ever read.
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("tajne.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TAJNE-HASLO");
    secret.close();
    const QByteArray secretUrl = QUrl::fromLocalFile(secret.fileName()).toEncoded();

    // messagePart is a fragment the error message must contain. It is DOCTYPE for every document
    // type declaration, and a line number for syntax errors.
    struct Case {
        const char* what;
        QByteArray xml;
        const char* messagePart;
    } cases[] = {
        {"billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
         "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
         "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
         "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">]><lolz>&lol4;</lolz>",
         "DOCTYPE"},
        {"external entity",
         "<!DOCTYPE x [<!ENTITY e SYSTEM \"" + secretUrl + "\">]><x>&e;</x>", "DOCTYPE"},
        {"external DTD", "<!DOCTYPE x SYSTEM \"http://127.0.0.1:9/x.dtd\"><x/>", "DOCTYPE"},
        {"undeclared entity", "<x>&e;</x>", "wiersz 1"},
        {"mismatched tags", "<a>\n<b></a>", "wiersz 2"},
        {"empty", "  \n", "pusty"},
        {"text only", "abc", "Niepoprawny dokument XML"},
    };
    // Every case must throw Error; reaching ADD_FAILURE means parse accepted the input.
    for (const Case& c : cases) {
        try {
            Document::parse(c.xml);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(u(c.messagePart))) << c.what << ": " << error.what();
            // The file's text would only appear in a message if the entity had been resolved.
            EXPECT_FALSE(error.message().contains(u("TAJNE"))) << c.what;
        }
    }

    ParseOptions small;
    // 64 bytes is below the 107-byte document (3 + 100 + 4), so parsing from memory fails.
    small.maxBytes = 64;
    const QByteArray big = "<a>" + QByteArray(100, 'x') + "</a>";
    EXPECT_THROW(Document::parse(big, small), Error);
    QFile bigFile(dir.filePath(QStringLiteral("duzy.xml")));
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    bigFile.write(big);
    bigFile.close();
    try {
        // parseFile applies the same limit to the file and reports it with the phrase za duży.
        Document::parseFile(bigFile.fileName(), small);
        ADD_FAILURE() << "oversize file accepted";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(u("za duży"))) << error.what();
    }
    // With default options the same file parses, and its text is the 100 x characters.
    EXPECT_EQ(Document::parseFile(bigFile.fileName()).root().text().size(), 100);
    // A file that does not exist throws Error instead of giving an empty document.
    EXPECT_THROW(Document::parseFile(dir.filePath(QStringLiteral("brak.xml"))), Error);
}

TEST(XmlDocument, DeclaredEncodingOfOutsideInputIsHonoured)
{
    // "Łódź" in Windows-1250.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><m>\xA3\xF3\x64\x9F</m>";
    // The bytes are decoded with the encoding the declaration names, not as UTF-8.
    EXPECT_EQ(Document::parse(xml).root().text(), u("Łódź"));
    // A leading UTF-8 byte order mark with no declaration is skipped, and the rest is read as
    // UTF-8.
    EXPECT_EQ(Document::parse("\xEF\xBB\xBF<m>ą</m>").root().text(), u("ą"));
}
