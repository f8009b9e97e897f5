/*
 * Rules of the 1.5% tax designation: a table maps each form to its KRS, goal and consent cell
 * names, and a trimmed, left-padded ten-digit number is looked up through the replaceable
 * SzukajOrganizacji (by default the SLOW_OPP table). The goal helpers strip the configured phrase
 * for editing and add it back on saving, as the options decide. SprawdzKRSPoWyjsciu applies the
 * first KRS checking option that is set, shows its messages and returns the number to keep.
 */
#include "wizard/jeden_procent.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/opcje_programu.h"
#include "data/procedury_wspolne.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_connection.h"
#include "wizard/okna_opp.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace davevo {

namespace {

// Lookups go by exact form in KomorkiJednegoProcentu and by case-insensitive cell name in
// JestKomorkaKRS and JestKomorkaCelu. A form without an entry gives nullptr.
const KomorkiOPP Komorki[] = {
    {dPIT36, "kom_pit36_krs", "kom_pit36_cel", "kom_pit36_zgoda"},
    {dPIT36L, "kom_pit36L_krs", "kom_pit36L_cel", "cb_pit36L_zgoda"},
    {dPIT37, "kom_pit37_krs", "kom_pit37_cel", "cb_pit37_zgoda"},
    {dPIT28, "kom_pit28_krs", "kom_pit28_cel_szczegolowy", "kom_pit28_zgoda"},
    {dPIT38, "kom_pit38_krs", "kom_pit38_cel", "cb_pit38_zgoda"},
    {dPIT39, "kom_pit39_krs", "kom_pit39_cel_szczegolowy", "cb_pit39_zgoda"},
    {dPITOP, "kom_pitOP_krs", "kom_pitOP_cel", "cb_pitOP_zgoda"},
};

const QString NieistniejacyPoprzedni =
    QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni.");

// The phrase and connector in front of a goal.
QString zFraza(const OpcjeProgramu& o, const QString& cel)
{
    const QString& fraza = o.opcje_oppCelFraza;
    // The connector is used only when it is set and the goal is not blank. With phrase "P",
    // connector "L" and goal "x" the result is "P L x"; with an empty connector it is "P x".
    if (!o.opcje_oppCelFrazaLacznik.isEmpty() && !cel.trimmed().isEmpty())
        return fraza + QLatin1Char(' ') + o.opcje_oppCelFrazaLacznik + QLatin1Char(' ') + cel;
    return fraza + QLatin1Char(' ') + cel;
}

} // namespace

const KomorkiOPP* KomorkiJednegoProcentu(TDeklaracja forma)
{
    for (const KomorkiOPP& k : Komorki)
        if (k.forma == forma)
            return &k;
    return nullptr;
}

bool JestKomorkaKRS(const QString& nazwa)
{
    for (const KomorkiOPP& k : Komorki)
        if (nazwa.compare(QLatin1String(k.krs), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool JestKomorkaCelu(const QString& nazwa)
{
    for (const KomorkiOPP& k : Komorki)
        if (nazwa.compare(QLatin1String(k.cel), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString NormalizujKRS(const QString& krs) { return DopelnijZLewej(krs.trimmed(), QLatin1Char('0'), 10); }

// Replaceable, so another lookup can be installed. Without the database object, or on a DbError,
// there is no name. The number is passed as a bound parameter.
std::function<std::optional<QString>(const QString&)> SzukajOrganizacji = [](const QString& krs10)
    -> std::optional<QString> {
    if (!dmBazaDanych)
        return std::nullopt;
    try {
        QSqlQuery q = dmBazaDanych->conPolaczenie.exec(QStringLiteral("SELECT NAZWA FROM SLOW_OPP WHERE KRS = ?"),
                                                       {krs10});
        if (q.next())
            return q.value(0).toString();
    } catch (const db::DbError&) {
    }
    return std::nullopt;
};

std::optional<QString> NazwaOrganizacji(const QString& krs, bool normalizuj)
{
    // Only 1 to 10 digits pass. An inner space, a letter or an eleventh digit gives no name before
    // any lookup is made.
    static const QRegularExpression cyfry(QStringLiteral("^[0-9]{1,10}$"));
    const QString t = krs.trimmed();
    if (!cyfry.match(t).hasMatch() || !SzukajOrganizacji)
        return std::nullopt;
    const QString numer = normalizuj ? NormalizujKRS(t) : t;
    // Without normalisation a shorter number such as "123" is refused, so OrganizacjaPodanegoKRS
    // accepts only full ten-digit numbers.
    if (numer.length() != 10)
        return std::nullopt;
    return SzukajOrganizacji(numer);
}

std::optional<QString> OrganizacjaPodanegoKRS(const QString& krs)
{
    // An empty or unknown number both show the same message and give no name.
    std::optional<QString> nazwa = krs.trimmed().isEmpty() ? std::nullopt : NazwaOrganizacji(krs.trimmed(), false);
    if (!nazwa)
        KomunikatOK(QStringLiteral("Wpisano nieprawidłowy nr KRS.\r\n\r\nSpróbuj ponownie lub przekaż 1,5% na rzecz "
                                   "Organizacji z proponowanej listy."),
                    1);
    return nazwa;
}

bool FrazaPrzyOdczycie(const OpcjeProgramu& o, const QString& krs)
{
    return o.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem
           || NormalizujKRS(krs) == NormalizujKRS(o.opcje_oppNrKRS) || o.opcje_oppCzyFrazaDlaWszystkich;
}

bool FrazaPrzyZapisie(const OpcjeProgramu& o, const QString& krs)
{
    // On saving, the phrase is also added when opcje_oppCzyMorowyWyborKRS and
    // opcje_oppListKRSCzyCeleJakoFrazy are both on, even where reading would not strip it.
    return FrazaPrzyOdczycie(o, krs) || (o.opcje_oppCzyMorowyWyborKRS && o.opcje_oppListKRSCzyCeleJakoFrazy);
}

QString CelDoEdycji(const OpcjeProgramu& o, const QString& krs, const QString& tekstKomorki)
{
    if (o.opcje_oppRodzajCel != QLatin1String("edytowalny"))
        return tekstKomorki;
    const QString& fraza = o.opcje_oppCelFraza;
    if (!FrazaPrzyOdczycie(o, krs) || fraza.isEmpty())
        return tekstKomorki;
    const QString zLacznikiem = fraza + QLatin1Char(' ') + o.opcje_oppCelFrazaLacznik + QLatin1Char(' ');
    // With phrase "P", connector "L" and cell "P L x", mid(4) leaves "x".
    if (!o.opcje_oppCelFrazaLacznik.isEmpty() && tekstKomorki.contains(zLacznikiem))
        return tekstKomorki.mid(fraza.length() + 3);
    // With phrase "P" and cell "P x", mid(2) leaves "x"; a cell without the phrase comes back
    // unchanged.
    if (tekstKomorki.contains(fraza + QLatin1Char(' ')))
        return tekstKomorki.mid(fraza.length() + 1);
    return tekstKomorki;
}

QString CelDoZapisu(const OpcjeProgramu& o, const QString& krs, const QString& tekstEdytora)
{
    if (o.opcje_oppRodzajCel == QLatin1String("edytowalny") && FrazaPrzyZapisie(o, krs)
        && !o.opcje_oppCelFraza.isEmpty())
        return zFraza(o, tekstEdytora);
    return tekstEdytora;
}

QString CelOrganizacji(const OpcjeProgramu& o, const QString& krs)
{
    // A blank configured number never counts as the default, so a blank KRS gets an empty goal
    // rather than the configured goal.
    const bool domyslna = NormalizujKRS(krs) == NormalizujKRS(o.opcje_oppNrKRS) && !o.opcje_oppNrKRS.trimmed().isEmpty();
    return CelDoZapisu(o, krs, domyslna ? o.opcje_oppCel : QString());
}

bool ZnakCeluDozwolony(QChar znak)
{
    static const QString polskie = QStringLiteral("ąĄćĆęĘłŁńŃóÓśŚźŹżŻ");
    const char16_t c = znak.unicode();
    // 0x08 (backspace) is let through so deleting still works while typing; spaces, ASCII letters,
    // digits and the Polish letters listed are also allowed, and punctuation is refused.
    return c == 0x08 || c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
           || polskie.contains(znak);
}

bool CzySprawdzanieKRS(const OpcjeProgramu& o)
{
    return o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta
           || o.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem
           || o.opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem;
}

// The default opens PokazZmianeKRS with the message and ignores the number. SprawdzKRSPoWyjsciu
// treats the result 1 as accepting the change.
std::function<int(const QString&, const QString&)> OknoZmianyKRS = [](const QString& adres, const QString&) {
    return PokazZmianeKRS(adres);
};

QString SprawdzKRSPoWyjsciu(const OpcjeProgramu& o, const QString& poprzedni, const QString& wpisany)
{
    const QString wartosc = wpisany.trimmed();
    const QString domyslny = NormalizujKRS(o.opcje_oppNrKRS);
    // The options are tried in this order, and only the first one that is set applies.
    if (o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta) {
        if (wartosc.isEmpty()) {
            // An empty entry is kept as typed unless opcje_oppCzyKRSPustyNieprawidlowy is on, in
            // which case the previous value is restored.
            if (!o.opcje_oppCzyKRSPustyNieprawidlowy)
                return wpisany;
            KomunikatOK(QStringLiteral("Nie podano numeru KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
            return poprzedni;
        }
        if (!NazwaOrganizacji(wartosc)) {
            KomunikatOK(NieistniejacyPoprzedni, 1);
            return poprzedni;
        }
        const QString nowy = NormalizujKRS(wartosc);
        // Moving from the default number to another asks for confirmation, and any answer other
        // than 1 returns the default. This happens only when a message is configured and
        // OknoZmianyKRS is set.
        if (NormalizujKRS(poprzedni) == domyslny && nowy != domyslny
            && !o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat.isEmpty() && OknoZmianyKRS
            && OknoZmianyKRS(o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat, nowy) != 1)
            return domyslny;
        return nowy;
    }
    if (o.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem) {
        if (const auto nazwa = NazwaOrganizacji(wartosc)) {
            const QString nowy = NormalizujKRS(wartosc);
            if (nowy != NormalizujKRS(poprzedni))
                KomunikatOK(QStringLiteral("Zmieniono organizację na: ") + *nazwa, 1);
            return nowy;
        }
        // Unlike the other two options, a rejected number here is replaced by the default, not by
        // the previous value.
        KomunikatOK(QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony domyślny."), 1);
        return domyslny;
    }
    if (o.opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem) {
        if (NazwaOrganizacji(wartosc))
            return NormalizujKRS(wartosc);
        KomunikatOK(NieistniejacyPoprzedni, 1);
        return poprzedni;
    }
    // With no checking option set, the typed text is returned untrimmed.
    return wpisany;
}

} // namespace davevo
