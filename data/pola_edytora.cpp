/*
 * Builds and drives the input fields of the register editors. Factory functions place edit boxes,
 * lists and dictionary combos on a panel, and FiltrZnakow, installed through FiltrujKlawisze,
 * swallows typed characters that a per-field predicate rejects. Three combos hold a date, and
 * PolaAdresu groups the address fields. Around PolaAdresu sit key filters, the country switch that
 * enables or empties province, county and commune, the checks that stop at the first failure
 * through BladPola, and loading and saving through the ADRES column list that KolumnyAdresu gives.
 * The last two functions walk every child widget of a window to set the disabled colour or the
 * font size.
 */
#include "data/pola_edytora.h"

#include "data/dane_gus.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace davevo {

namespace {

// Event filter owned by the field it guards, so it is deleted with that field even when it watches
// the combo's inner line edit.
class FiltrZnakow : public QObject {
public:
    FiltrZnakow(QObject* parent, std::function<bool(QChar)> dozwolony)
        : QObject(parent), dozwolony_(std::move(dozwolony))
    {
    }

protected:
    // Returning true consumes the key press. Only the first character of the key's text is tested,
    // and characters below a space (backspace, tab, return) are never tested, so editing keys keep
    // working.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString tekst = static_cast<QKeyEvent*>(event)->text();
            if (!tekst.isEmpty() && tekst[0] >= QLatin1Char(' ') && !dozwolony_(tekst[0]))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QChar)> dozwolony_;
};

} // namespace

bool ZnakLacinski(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool ZnakCyfra(QChar c) { return c >= u'0' && c <= u'9'; }
bool ZnakPolski(QChar c) { return QStringView(u"ąĄćĆęĘłŁńŃóÓśŚźŹżŻ").contains(c); }

// The extra characters are copied into a QString captured by value, so the lambda does not depend
// on the lifetime of the `inne` pointer. For example, Litery(u" -.") accepts ASCII and Polish
// letters, space, hyphen and dot, but no digits.
std::function<bool(QChar)> Litery(const char16_t* inne, bool cyfry, bool polskie)
{
    const QString dodatkowe = QString::fromUtf16(inne);
    return [dodatkowe, cyfry, polskie](QChar c) {
        return ZnakLacinski(c) || (polskie && ZnakPolski(c)) || (cyfry && ZnakCyfra(c)) || dodatkowe.contains(c);
    };
}

void FiltrujKlawisze(QWidget* pole, std::function<bool(QChar)> dozwolony)
{
    QObject* cel = pole;
    // An editable combo receives its typing in its line edit, so the filter must sit there; the
    // filter is still parented to `pole`.
    if (auto* combo = qobject_cast<QComboBox*>(pole); combo && combo->lineEdit())
        cel = combo->lineEdit();
    cel->installEventFilter(new FiltrZnakow(pole, std::move(dozwolony)));
}

QWidget* PanelPol(QWidget* rodzic, const QString& nazwa, int wysokosc)
{
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(nazwa);
    panel->setFixedHeight(wysokosc);
    return panel;
}

QLineEdit* EdycjaPola(QWidget* panel, const QString& nazwa, int y, int dlugosc, int szerokosc, int x)
{
    auto* e = new QLineEdit(panel);
    e->setObjectName(nazwa);
    e->setGeometry(x, y, szerokosc, 21);
    // A length of 0 or less leaves QLineEdit's default maximum in place.
    if (dlugosc > 0)
        e->setMaxLength(dlugosc);
    return e;
}

QComboBox* ListaPola(QWidget* panel, const QString& nazwa, int y, bool edytowalna, int szerokosc, int x)
{
    auto* c = new QComboBox(panel);
    c->setObjectName(nazwa);
    c->setEditable(edytowalna);
    c->setGeometry(x, y, szerokosc, 22);
    c->setMaxVisibleItems(10);
    if (edytowalna) {
        // NoInsert keeps typed text out of the item list; the inner line edit gets the name with
        // "_edit" appended.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setObjectName(nazwa + QStringLiteral("_edit"));
    }
    return c;
}

TVevavuComboString* ComboSlownika(QWidget* panel, const QString& nazwa, int y, int szerokosc, int x)
{
    auto* c = new TVevavuComboString(panel);
    c->setObjectName(nazwa);
    c->setGeometry(x, y, szerokosc, 22);
    c->SetEditReadOnly(true);
    return c;
}

QLabel* OpisPola(QWidget* panel, const QString& tekst, int y, int x)
{
    return EtykietaOkna(panel, QString(), tekst, 12, false, QPoint(x, y + 3));
}

void WypelnijPolaDaty(QComboBox* d, QComboBox* m, QComboBox* r)
{
    // The day and month lists are not tied to each other, so impossible dates such as 31.02 can be
    // chosen; DataZPolDaty handles them.
    for (int i = 1; i <= 31; ++i)
        d->addItem(QString::number(i));
    for (int i = 1; i <= 12; ++i)
        m->addItem(QString::number(i));
    // Years run downward, so the tax year is the first entry.
    for (int rok = RokPodatkowy; rok >= 1911; --rok)
        r->addItem(QString::number(rok));
    // Dereferences lineEdit(), so all three combos must be editable.
    d->lineEdit()->setMaxLength(2);
    m->lineEdit()->setMaxLength(2);
    r->lineEdit()->setMaxLength(4);
    for (QComboBox* c : {d, m, r})
        FiltrujKlawisze(c, [](QChar z) { return ZnakCyfra(z); });
}

void UstawPolaDaty(QComboBox* d, QComboBox* m, QComboBox* r, const QDate& data)
{
    // An invalid date and 1899-12-30 both count as no date.
    const bool jest = data.isValid() && data != QDate(1899, 12, 30);
    const std::pair<QComboBox*, int> czesci[] = {{r, data.year()}, {m, data.month()}, {d, data.day()}};
    for (const auto& [c, wartosc] : czesci) {
        // findText gives -1 for a value that is not listed (for example year 1905), and that value
        // then leaves the combo unselected.
        c->setCurrentIndex(jest ? c->findText(QString::number(wartosc)) : -1);
        // With no selection, an editable combo also has its edit text cleared explicitly, so no
        // stale typed text remains.
        if (c->currentIndex() < 0 && c->isEditable())
            c->setEditText(QString());
    }
}

QDate DataZPolDaty(const QComboBox* d, const QComboBox* m, const QComboBox* r)
{
    // toInt gives 0 for empty or non-numeric text, which makes the QDate invalid. The date
    // 31/2/2024 is also invalid, so both cases return 1899-12-30.
    const QDate data(r->currentText().trimmed().toInt(), m->currentText().trimmed().toInt(),
                     d->currentText().trimmed().toInt());
    return data.isValid() ? data : QDate(1899, 12, 30);
}

void DataZPeselDoPol(const QString& pesel, QComboBox* d, QComboBox* m, QComboBox* r)
{
    // SprawdzPESEL returns 0 for a valid number; any other result leaves the fields untouched.
    if (SprawdzPESEL(pesel) != 0)
        return;
    QString dzien, miesiac, rok;
    DataUrodzeniaZPesel(pesel, dzien, miesiac, rok);
    if (rok.isEmpty())
        return;
    // Sets the edit text rather than an index, which requires editable combos.
    d->setEditText(dzien);
    m->setEditText(miesiac);
    r->setEditText(rok);
}

bool KlawiszEdytora(TwzEdytor& edytor, QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter confirm the editor.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        edytor.actZatwierdz->trigger();
    else if (event->key() == Qt::Key_Escape)
        edytor.actAnuluj->trigger();
    else
        return false;
    return true;
}

const QStringList& Wojewodztwa()
{
    // Built once on first use. Index 0 is the empty entry, and the names are lowercase.
    static const QStringList lista = {
        QString(),
        QStringLiteral("dolnośląskie"),
        QStringLiteral("kujawsko-pomorskie"),
        QStringLiteral("lubelskie"),
        QStringLiteral("lubuskie"),
        QStringLiteral("łódzkie"),
        QStringLiteral("małopolskie"),
        QStringLiteral("mazowieckie"),
        QStringLiteral("opolskie"),
        QStringLiteral("podkarpackie"),
        QStringLiteral("podlaskie"),
        QStringLiteral("pomorskie"),
        QStringLiteral("śląskie"),
        QStringLiteral("świętokrzyskie"),
        QStringLiteral("warmińsko-mazurskie"),
        QStringLiteral("wielkopolskie"),
        QStringLiteral("zachodniopomorskie"),
    };
    return lista;
}

void WybierzPozycje(QComboBox* combo, const QString& tekst)
{
    if (combo->isEditable())
        combo->setEditText(tekst);
    else
        combo->setCurrentIndex(combo->findText(tekst));
}

bool BladPola(const QString& tekst, QWidget* pole)
{
    KomunikatOK(tekst, 1);
    if (pole)
        pole->setFocus();
    // Always false, so a check can end with `return BladPola(...)` or chain it after `||`.
    return false;
}

bool PytaniePoprawic(const QString& tekst, QWidget* pole)
{
    // A true answer picks "Poprawię": the focus moves to the field and saving is refused.
    if (PytanieDwaPrzyciski(tekst, QStringLiteral("Poprawię"), QStringLiteral("Zapisz jak jest"), 1)) {
        if (pole)
            pole->setFocus();
        return false;
    }
    return true;
}

QString TekstPola(const QWidget* pole)
{
    // The first cast that matches decides; any other widget type yields an empty string.
    if (auto* e = qobject_cast<const QLineEdit*>(pole))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(pole))
        return c->currentText();
    if (auto* s = qobject_cast<const TVevavuComboString*>(pole))
        return s->Value();
    return QString();
}

void UstawTekstPola(QWidget* pole, const QString& tekst)
{
    // Widgets of any other type are silently left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(pole))
        e->setText(tekst);
    else if (auto* c = qobject_cast<QComboBox*>(pole))
        WybierzPozycje(c, tekst);
    else if (auto* s = qobject_cast<TVevavuComboString*>(pole))
        s->SetValue(tekst);
}

void WstawNiepuste(QWidget* pole, const QString& tekst)
{
    // Whitespace-only text counts as blank, but non-blank text is inserted untrimmed.
    if (!tekst.trimmed().isEmpty())
        UstawTekstPola(pole, tekst);
}

bool PoleWymagane(QWidget* pole, const QString& etykieta)
{
    // Short-circuits, so the message appears only when the trimmed text is empty.
    return !TekstPola(pole).trimmed().isEmpty()
           || BladPola(QStringLiteral("Pole \"%1\" nie może być puste.").arg(etykieta), pole);
}

bool NazwaPola(QLineEdit* pole, const QString& etykieta, bool dwaZnaki)
{
    if (!PoleWymagane(pole, etykieta))
        return false;
    // Length is counted after trimming, so "A " fails the two-character rule.
    return !dwaZnaki || pole->text().trimmed().size() >= 2
           || BladPola(QStringLiteral("Pole \"%1\" musi mieć conajmniej 2 znaki.").arg(etykieta), pole);
}

std::vector<std::pair<const char*, QWidget*>> KolumnyAdresu(const PolaAdresu& a)
{
    // WczytajAdres and ZapiszAdres both walk this list, so a column added here is loaded and saved
    // together.
    return {{"KRAJ", a.kraj},         {"WOJEWODZTWO", a.wojewodztwo}, {"POWIAT", a.powiat},
            {"GMINA", a.gmina},       {"ULICA", a.ulica},             {"NRDOMU", a.nrDomu},
            {"NRLOKALU", a.nrLokalu}, {"MIEJSCOWOSC", a.miejscowosc}, {"KODPOCZTOWY", a.kodPocztowy}};
}

// Compared after trimming and uppercasing, so " polska " also counts as Poland.
bool AdresWPolsce(const PolaAdresu& a) { return a.kraj->Value().trimmed().toUpper() == QLatin1String("POLSKA"); }

void FiltrujKlawiszeAdresu(const PolaAdresu& a)
{
    TVevavuComboString* kraj = a.kraj;
    // The lambda holds the country combo's pointer and reads it at every key press. Changing the
    // country changes the allowed postal-code keys at once, and the combo must outlive the
    // postal-code field.
    FiltrujKlawisze(a.kodPocztowy, [kraj](QChar c) {
        const bool polska = kraj->Value().trimmed().toUpper() == QLatin1String("POLSKA");
        return c == u' ' || c == u'-' || ZnakCyfra(c) || (!polska && ZnakLacinski(c));
    });
    for (QWidget* w : {a.miejscowosc, a.powiat, a.gmina})
        FiltrujKlawisze(w, Litery(u" -."));
    FiltrujKlawisze(a.ulica, Litery(u" ,-.:", true));
    // Latin letters, digits, space, hyphen and slash; the `false` turns off Polish letters.
    FiltrujKlawisze(a.nrDomu, Litery(u" -/", true, false));
    FiltrujKlawisze(a.nrLokalu, Litery(u" /", true, false));
}

void UstawKrajAdresu(const PolaAdresu& a)
{
    const bool polska = AdresWPolsce(a);
    // The cast gives the initializer list a single element type of QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(a.wojewodztwo), a.powiat, a.gmina}) {
        if (!polska) {
            auto* c = qobject_cast<QComboBox*>(w);
            // A fixed list goes back to its first entry; any other field is emptied.
            if (c && !c->isEditable())
                c->setCurrentIndex(0);
            else
                UstawTekstPola(w, QString());
        }
        w->setEnabled(polska);
    }
    // Six characters fit the 00-000 pattern that SprawdzAdres requires.
    a.kodPocztowy->setMaxLength(polska ? 6 : 10);
}

bool SprawdzAdres(const PolaAdresu& a, bool wojewodztwoPowiatGmina)
{
    if (!PoleWymagane(a.kraj, QStringLiteral("Kraj")) || !PoleWymagane(a.kodPocztowy, QStringLiteral("Kod pocztowy")))
        return false;
    // Compiled once; it is matched against the untrimmed text.
    static const QRegularExpression wzor(QStringLiteral("^[0-9]{2}-[0-9]{3}$"));
    if (!wzor.match(a.kodPocztowy->text()).hasMatch())
        return BladPola(QStringLiteral("Błędny format kodu pocztowego! Poprawny wzór to 00-000."), a.kodPocztowy);
    if (!PoleWymagane(a.miejscowosc, QStringLiteral("Miejscowość")) || !PoleWymagane(a.nrDomu, QStringLiteral("Nr domu")))
        return false;
    if (!wojewodztwoPowiatGmina)
        return true;
    const std::pair<QWidget*, const char*> pola[] = {
        {a.wojewodztwo, "Województwo"}, {a.powiat, "Powiat"}, {a.gmina, "Gmina"}};
    for (const auto& [pole, etykieta] : pola)
        if (pole->isEnabled() && !PoleWymagane(pole, QString::fromUtf8(etykieta)))
            return false;
    return true;
}

void WstawAdresGUS(const PolaAdresu& a, const DaneGUS& dane)
{
    // Lowercased to match the lowercase province entries.
    WstawNiepuste(a.wojewodztwo, dane.wojewodztwo.toLower());
    WstawNiepuste(a.powiat, dane.powiat);
    WstawNiepuste(a.gmina, dane.gmina);
    WstawNiepuste(a.kodPocztowy, dane.kodPocztowy);
    WstawNiepuste(a.miejscowosc, dane.miejscowosc);
    WstawNiepuste(a.ulica, dane.ulica);
    WstawNiepuste(a.nrDomu, dane.nrDomu);
    WstawNiepuste(a.nrLokalu, dane.nrLokalu);
}

void WstawPrzykladowyAdres(const PolaAdresu& a)
{
    a.kraj->SetValue(QStringLiteral("POLSKA"));
    // Called before filling the fields, so province, county and commune are enabled again; index 1
    // is the first entry after the empty one.
    UstawKrajAdresu(a);
    a.wojewodztwo->setCurrentIndex(1);
    for (QWidget* w : {a.powiat, a.gmina, a.miejscowosc})
        UstawTekstPola(w, QStringLiteral("Wrocław"));
    UstawTekstPola(a.ulica, QStringLiteral("Rynek"));
    a.nrDomu->setText(QStringLiteral("1"));
    a.nrLokalu->clear();
    a.kodPocztowy->setText(QStringLiteral("50-101"));
}

void WczytajAdres(const PolaAdresu& a, const db::Dataset& adresy, bool przycinaj)
{
    for (const auto& [kolumna, pole] : KolumnyAdresu(a)) {
        const QString v = adresy.text(QLatin1String(kolumna));
        UstawTekstPola(pole, przycinaj ? v.trimmed() : v);
    }
}

void ZapiszAdres(const PolaAdresu& a, db::Dataset& adresy, bool przycinaj)
{
    for (const auto& [kolumna, pole] : KolumnyAdresu(a)) {
        const QString v = TekstPola(pole);
        adresy.setValue(QLatin1String(kolumna), przycinaj ? v.trimmed() : v);
    }
}

void KolorWylaczonychPol(QWidget* okno)
{
    // findChildren searches recursively, so fields on nested panels are included, as are the line
    // edits inside combos.
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            QPalette pal = w->palette();
            // Only the Base role of the Disabled group changes, so enabled fields keep their look.
            pal.setColor(QPalette::Disabled, QPalette::Base, kKolorWylaczony);
            w->setPalette(pal);
        }
    }
}

void RozmiarCzcionkiPol(QWidget* okno, int punkty)
{
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            QFont f = w->font();
            f.setPointSize(punkty);
            w->setFont(f);
        }
    }
}

} // namespace davevo
