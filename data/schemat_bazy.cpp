/*
 * Builds the in-memory definition of the program's database: each table and its columns with their
 * keys, nullability, sizes and defaults, in a catalog object the caller owns. Tabela is a
 * throwaway builder. Each of its calls adds one column to a table already placed in the catalog
 * and returns the builder, so calls chain. The builder is dropped at the end of each statement
 * while the table stays. SciezkaBazy names the file, Dane.db in the program folder.
 */
#include "data/schemat_bazy.h"

#include "platform/shell/program_folder.h"

namespace davevo {

using namespace db;

namespace {

// Builders for the column kinds the schema is made of.
class Tabela {
public:
    // The table is added to the catalog here and kept only as a pointer, so the builder must not
    // outlive the catalog.
    Tabela(TVevavuADOCatalogDef& catalog, const QString& name) : table_(catalog.TableList.Add(name)) {}

    // Named ID by default, which is the column odwolanie points foreign keys at.
    Tabela& licznik(const QString& name = QStringLiteral("ID"))
    {
        auto* c = table_->ColumnList.Add(name, adInteger);
        c->PrimaryKey = true;
        c->AllowNulls = false;
        c->AutoIncrement = true;
        return *this;
    }
    // A wide-character text of at most size characters, nullable unless notNull is set.
    Tabela& tekst(const QString& name, int size, bool notNull = false)
    {
        auto* c = table_->ColumnList.Add(name, adVarWChar);
        c->DataSize = size;
        c->AllowNulls = !notNull;
        return *this;
    }
    Tabela& memo(const QString& name)
    {
        // Nullability and default stay as ColumnList.Add leaves them.
        table_->ColumnList.Add(name, adLongVarWChar);
        return *this;
    }
    Tabela& data(const QString& name)
    {
        table_->ColumnList.Add(name, adDate);
        return *this;
    }
    // Flag: nullable integer with a default.
    Tabela& flaga(const QString& name, int defaultValue)
    {
        table_->ColumnList.Add(name, adInteger)->DefaultValue = defaultValue;
        return *this;
    }
    // Required number with the default 0.
    Tabela& wymagana(const QString& name, int type)
    {
        auto* c = table_->ColumnList.Add(name, type);
        c->AllowNulls = false;
        c->DefaultValue = 0;
        return *this;
    }
    // The default is empty unless given, as with the -1 for ID_PODATNIKA_DB.
    Tabela& liczba(const QString& name, int type, bool notNull, QVariant defaultValue = {})
    {
        auto* c = table_->ColumnList.Add(name, type);
        c->AllowNulls = !notNull;
        c->DefaultValue = defaultValue;
        return *this;
    }
    // notNull decides whether a row may lack the link.
    Tabela& odwolanie(const QString& name, const QString& table, bool notNull)
    {
        auto* c = table_->ColumnList.Add(name, adInteger);
        c->ForeignKey = true;
        c->ForeignTable = table;
        c->ForeignColumn = QStringLiteral("ID");
        c->AllowNulls = !notNull;
        return *this;
    }

private:
    TVevavuADOTableDef* table_;
};

void slownikKodow(TVevavuADOCatalogDef& def, const QString& name)
{
    // All four code dictionaries share these columns: the counter, NAZWA of up to 250 characters
    // and KOD of up to 10.
    Tabela(def, name).licznik().tekst(QStringLiteral("NAZWA"), 250).tekst(QStringLiteral("KOD"), 10);
}

} // namespace

QString SciezkaBazy()
{
    return ProgramFolder::file(QStringLiteral("Dane.db"));
}

std::unique_ptr<TVevavuADOCatalogDef> StrukturaBazy(const QString& fileName)
{
    // Only the definition is built; nothing here touches the file fileName.
    auto def = std::make_unique<TVevavuADOCatalogDef>(fileName);
    auto& d = *def;
    const auto S = [](const char* s) { return QString::fromUtf8(s); };

    Tabela(d, S("ADRES"))
        .licznik()
        .tekst(S("KRAJ"), 100).tekst(S("WOJEWODZTWO"), 100).tekst(S("POWIAT"), 100).tekst(S("GMINA"), 100)
        .tekst(S("ULICA"), 150).tekst(S("NRDOMU"), 25).tekst(S("NRLOKALU"), 25).tekst(S("MIEJSCOWOSC"), 100)
        .tekst(S("KODPOCZTOWY"), 100).tekst(S("POCZTA"), 100)
        .memo(S("NOTATKA"));

    // ID_ADRES is a required link to an address row, while ID_PRAC is a plain nullable integer
    // with no foreign key. CZY_REZYDENT defaults to 0; CZY_RACHUNEK and CZY_TELEFON_EMAIL default
    // to -1.
    Tabela(d, S("PODATNIK"))
        .licznik()
        .tekst(S("NAZWA"), 255).tekst(S("NAZWISKO"), 150).tekst(S("IMIE1"), 150).tekst(S("IMIE2"), 150)
        .tekst(S("IMIE_OJCA"), 150).tekst(S("IMIE_MATKI"), 150).tekst(S("MIEJSCE_UR"), 100)
        .tekst(S("NIP"), 13).tekst(S("PESEL"), 11).tekst(S("PESEL_NIP"), 14).tekst(S("REGON"), 20)
        .data(S("DATA_UR"))
        .tekst(S("URZAD_SK"), 100).tekst(S("RACHUNEK"), 26).tekst(S("TELEFON"), 50).tekst(S("EMAIL"), 50)
        .odwolanie(S("ID_ADRES"), S("ADRES"), true)
        .memo(S("NOTATKA"))
        .liczba(S("ID_PRAC"), adInteger, false)
        .flaga(S("CZY_REZYDENT"), 0)
        .tekst(S("REZYDENT_IDENT"), 100).tekst(S("REZYDENT_RODZAJ"), 50).tekst(S("REZYDENT_KRAJ"), 100)
        .flaga(S("CZY_RACHUNEK"), -1)
        .flaga(S("CZY_TELEFON_EMAIL"), -1);

    Tabela(d, S("DZIECKO"))
        .licznik()
        .tekst(S("NAZWISKO"), 150).tekst(S("IMIE"), 150).tekst(S("PESEL"), 11).data(S("DATA_UR"))
        .tekst(S("PESEL_NIP_PODATNIKA"), 11).tekst(S("PESEL_NIP_MALZONKA"), 11);

    Tabela(d, S("PRACODAWCA"))
        .licznik()
        .tekst(S("PESEL_NIP"), 14)
        .flaga(S("CZY_OS_FIZ"), 0)
        .tekst(S("NAZWA"), 255).tekst(S("NAZWISKO"), 150).tekst(S("IMIE1"), 150)
        .data(S("DATA_UR"))
        .tekst(S("REGON"), 20).tekst(S("URZAD_SK"), 100)
        .odwolanie(S("ID_ADRES"), S("ADRES"), true);

    // ID_PODATNIK is a required integer without a foreign key, while ID_MALZONEK is an optional
    // foreign key to PODATNIK.
    Tabela(d, S("DEKLARACJA"))
        .licznik()
        .liczba(S("ID_PODATNIK"), adInteger, true)
        .odwolanie(S("ID_MALZONEK"), S("PODATNIK"), false)
        .tekst(S("NAZWA"), 150, true)
        .liczba(S("METODA"), adInteger, true)
        .memo(S("DANE")).memo(S("NOTATKA"));

    // Here DATA_UR, DATA and DATA_WYS are texts of up to 20 characters, not date columns.
    // PRZYJETO, CZY_KOREKTA and CZY_ZAZNACZONO are required with default 0. The two amounts are
    // required doubles without a default.
    Tabela(d, S("E_DEKLARACJA"))
        .licznik()
        .tekst(S("IMIE1"), 150).tekst(S("NAZWISKO"), 150).tekst(S("DATA_UR"), 20).tekst(S("PESEL"), 11)
        .tekst(S("PESEL_NIP"), 14).tekst(S("DEKL_GL"), 10).tekst(S("DATA"), 20).tekst(S("US"), 150)
        .tekst(S("NR_REF"), 32).tekst(S("DATA_WYS"), 20).tekst(S("NAZWA_POD"), 150).tekst(S("SKROT_DOK"), 150)
        .tekst(S("SKROT_ZL_DOK"), 150).tekst(S("NAZWA_STRU"), 150).tekst(S("DATA_WPLYWU"), 150)
        .tekst(S("STEMPEL_CZASU"), 150).tekst(S("NIP1"), 10).tekst(S("NIP2"), 10)
        .wymagana(S("PRZYJETO"), adInteger)
        .tekst(S("KOD_URZEDU"), 150)
        .memo(S("TRESC_PODPISANA")).memo(S("DANE_AUT")).memo(S("DANE"))
        .flaga(S("CZY_TESTOWY"), 0)
        .wymagana(S("CZY_KOREKTA"), adSmallInt)
        .tekst(S("NR_REF_UPO"), 32)
        .memo(S("DANE_ZAL"))
        .tekst(S("WYBRANY_KRS"), 10)
        .liczba(S("KWOTA_1PROC"), adDouble, true)
        .liczba(S("ID_PODATNIKA_DB"), adInteger, false, -1)
        .tekst(S("KOD_BLEDU"), 20).tekst(S("PRAC_NIP"), 14).tekst(S("PRAC_NAZWA"), 100)
        .wymagana(S("CZY_ZAZNACZONO"), adSmallInt)
        .liczba(S("KWOTA_AUT"), adDouble, true);

    // NAZWA, NACZELNIK, EDEKL_NAZWA and EDEKL_NUMER are required texts, and ODSUN is a required
    // small integer defaulting to 0.
    Tabela(d, S("SLOW_US"))
        .licznik()
        .tekst(S("NAZWA"), 150, true)
        .wymagana(S("ODSUN"), adSmallInt)
        .tekst(S("PELNA_NAZ1"), 150).tekst(S("PELNA_NAZ2"), 150).tekst(S("KOD_POCZT"), 6)
        .tekst(S("MIASTO"), 150).tekst(S("ADRES"), 200).tekst(S("BANK"), 255)
        .tekst(S("K1"), 36).tekst(S("K2"), 36).tekst(S("K3"), 36).tekst(S("K4"), 36).tekst(S("K5"), 36)
        .tekst(S("NACZELNIK"), 150, true).tekst(S("EDEKL_NAZWA"), 100, true).tekst(S("EDEKL_NUMER"), 15, true);

    Tabela(d, S("SLOW_OPP"))
        .licznik()
        .tekst(S("NAZWA"), 255).tekst(S("KRS"), 12).tekst(S("ADRES"), 60).tekst(S("KOD_POCZT"), 6)
        .tekst(S("WOJEWODZTWO"), 100).tekst(S("POWIAT"), 100).tekst(S("GMINA"), 100).tekst(S("MIASTO"), 30)
        .tekst(S("RACHUNEK"), 26);

    Tabela(d, S("SLOW_KRAJE")).licznik().tekst(S("NAZWA"), 50).tekst(S("SKROT"), 2);

    Tabela(d, S("SLOW_WALUTY"))
        .licznik().tekst(S("NAZWA"), 50).tekst(S("KRAJ"), 50).tekst(S("KOD"), 3).tekst(S("NUMER"), 3);

    slownikKodow(d, S("SLOW_KODYEKD"));
    slownikKodow(d, S("SLOW_KODYSFP"));
    slownikKodow(d, S("SLOW_KODYOR"));
    slownikKodow(d, S("SLOW_KODYRR"));

    {
        // Built by hand because its key is the 255-character text KLUCZ, not a counter. WARTOSC is
        // a nullable 255-character text, and WARTOSC_MEMO is a long text.
        auto* t = d.TableList.Add(S("KONFIGURACJA"));
        auto* klucz = t->ColumnList.Add(S("KLUCZ"), adVarWChar);
        klucz->DataSize = 255;
        klucz->PrimaryKey = true;
        klucz->AllowNulls = false;
        auto* wartosc = t->ColumnList.Add(S("WARTOSC"), adVarWChar);
        wartosc->DataSize = 255;
        t->ColumnList.Add(S("WARTOSC_MEMO"), adLongVarWChar);
    }

    Tabela(d, S("SLOW_NACZUS")).licznik().tekst(S("NAZWA"), 100).tekst(S("KOD"), 4);

    Tabela(d, S("SLOW_DZIAROL"))
        .licznik().tekst(S("NAZWA"), 100).tekst(S("NUMER"), 4).tekst(S("JEDNOSTKA"), 20);

    Tabela(d, S("SLOW_KODYPOCZT"))
        .licznik()
        .tekst(S("PNA"), 10).tekst(S("MIEJSCOWOSC"), 50).tekst(S("ULICA"), 100).tekst(S("NUMERY"), 150)
        .tekst(S("GMINA"), 30).tekst(S("POWIAT"), 30).tekst(S("WOJEWODZTWO"), 30);

    return def;
}

} // namespace davevo
