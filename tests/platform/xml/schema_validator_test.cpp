/*
 * Checks SchemaValidator against the ministry schemas kept in the test data. A schema named by its
 * URL is compiled with a catalog, and validate returns an empty list for a valid document or
 * messages naming the offending elements. The helper ordZu builds an attachment through Document,
 * declaring the zzu namespace as a plain attribute as the writers do. A schema whose imports
 * cannot be resolved offline must fail to compile with an error mentioning the network. Every .xsd
 * in the test data must compile offline by its URL.
 */
#include "platform/xml/schema_validator.h"

#include "tests/support/fake_services.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::xml;

namespace {

// The ORD-ZU namespace, also the base of the schema URL built in the first test.
const char* const kOrdZu = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";

// The catalog every validator here needs to resolve imports without going online.
QString catalogFile() { return test::schemaCatalog(); }

// An ORD-ZU attachment built the way the writers build it: prefixed names and
// the namespace declared as a plain attribute.
Document ordZu(const QString& variant, bool withReason)
{
    Document doc(QStringLiteral("zzu:Zalacznik_ORD-ZU"));
    Element root = doc.root();
    root.setAttribute(QStringLiteral("xmlns:zzu"), QString::fromLatin1(kOrdZu));
    Element header = root.findOrAddChild(QStringLiteral("zzu:Naglowek"));
    Element code = header.findOrAddChild(QStringLiteral("zzu:KodFormularza"));
    code.setText(QStringLiteral("ORD-ZU"));
    code.setAttribute(QStringLiteral("kodSystemowy"), QStringLiteral("ORD-ZU (3)"));
    code.setAttribute(QStringLiteral("wersjaSchemy"), QStringLiteral("10-0E"));
    header.findOrAddChild(QStringLiteral("zzu:WariantFormularza")).setText(variant);
    Element positions = root.findOrAddChild(QStringLiteral("zzu:PozycjeSzczegolowe"));
    // With withReason false, PozycjeSzczegolowe stays empty, and the schema refuses it for lacking
    // P_13.
    if (withReason)
        positions.findOrAddChild(QStringLiteral("zzu:P_13")).setText(QString::fromUtf8("Błędnie wpisana kwota\r\nw poz. 45"));
    return doc;
}

} // namespace

TEST(XmlSchemaValidator, MinistrySchemaAcceptsAGoodDocumentAndNamesTheFaultsOfABadOne)
{
    SchemaValidator validator(QString::fromLatin1(kOrdZu) + QStringLiteral("ORD-ZU(3)_v10-0E.xsd"), catalogFile());

    // A valid document yields an empty list, with no message at all.
    EXPECT_EQ(validator.validate(ordZu(QStringLiteral("3"), true)), QStringList());

    // Variant 4 is refused, and the joined messages must name WariantFormularza.
    const QStringList wrongVariant = validator.validate(ordZu(QStringLiteral("4"), true));
    ASSERT_FALSE(wrongVariant.isEmpty());
    EXPECT_TRUE(wrongVariant.join(' ').contains(QStringLiteral("WariantFormularza"))) << wrongVariant.join(' ').toStdString();

    const QStringList missing = validator.validate(ordZu(QStringLiteral("3"), false));
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_TRUE(missing.join(' ').contains(QStringLiteral("P_13"))) << missing.join(' ').toStdString();

    // validate also takes raw bytes. Unparseable input gives exactly one message carrying the
    // parser's prefix, instead of schema faults.
    const QStringList broken = validator.validate(QByteArray("<zzu:Zalacznik_ORD-ZU"));
    ASSERT_EQ(broken.size(), 1);
    EXPECT_TRUE(broken[0].startsWith(QStringLiteral("Niepoprawny dokument XML"))) << broken[0].toStdString();
}

TEST(XmlSchemaValidator, SchemaThatNeedsTheNetworkIsNotFetched)
{
    // Without the catalog the import of the shared types would have to come from
    // the ministry's server: compiling must fail instead of going online.
    const QString localCopy = test::schemaDir()
        + QStringLiteral("/crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/ORD-ZU(3)_v10-0E.xsd");
    ASSERT_TRUE(QFileInfo::exists(localCopy)) << localCopy.toStdString();
    try {
        // Given only the local file, the import of the shared types cannot be resolved, so
        // construction throws.
        SchemaValidator validator(localCopy);
        ADD_FAILURE() << "compiled without its import";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("network"))) << error.what();
    }
    // A schema URL with no catalog is refused as well.
    EXPECT_THROW(SchemaValidator validator(QStringLiteral("http://127.0.0.1:9/schemat.xsd")), Error);
    EXPECT_NO_THROW(SchemaValidator validator(localCopy, catalogFile()));
}

TEST(XmlSchemaValidator, EverySchemaOfTheTestDataCompilesOfflineByItsUrl)
{
    // A schema added to the test data without one of its imports (or on a host
    // the catalog does not map) fails here, naming the file.
    const QString root = test::schemaDir();
    int compiled = 0;
    for (QDirIterator it(root, {QStringLiteral("*.xsd")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        // The URL is rebuilt from the path relative to schemaDir. The directory layout must
        // therefore mirror the host and path of each schema URL.
        const QString url = QStringLiteral("http://") + QDir(root).relativeFilePath(it.next());
        try {
            SchemaValidator validator(url, catalogFile());
            ++compiled;
        } catch (const Error& error) {
            ADD_FAILURE() << url.toStdString() << ": " << error.what();
        }
    }
    // At least 12 schemas must compile, so an empty or moved schema directory cannot pass
    // silently.
    EXPECT_GE(compiled, 12);
}
