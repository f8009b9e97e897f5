/*
 * Keeps a process-wide register of wizard step classes keyed by frame name, builds step controls
 * from a table of descriptors, and implements the step frame they all share. The register maps a
 * frame name to a class whose factory creates the step; replaced or removed classes are parked
 * rather than destroyed. Each step frame lays out a fixed margin, header and scroll area, then
 * moves its controls' values to and from its own data node, named by XMLNazwa, through
 * WczytajKontrolki and ZapiszKontrolki. Float and integer combos open a shared drop-down editor
 * whose parts are stored as numbered SKL_F_/SKL_S_ entries under the field, and the part count
 * decides whether the field is editable. Paragraph and link buttons open help topics, and resize,
 * show and wheel events keep the layout aligned and scrolling in lines.
 */
#include "wizard/krok_kreatora.h"

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/procedury_wspolne.h"
#include "forms/look.h"
#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_panel.h"
#include "platform/text/number_text.h"
#include "wizard/drop_down.h"
#include "wizard/ulgi_zerowe.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/wzory_wygladu.h"

#include <QMap>
#include <QWheelEvent>

#include <algorithm>
#include <map>

namespace davevo {


// ---------------------------------------------------------------- states

QString TKreatorKrokStany::Tekst() const
{
    QString tekst;
    // One character per state from ksNowy to ksBledny, '1' when the set contains it; a set holding
    // only ksNowy gives '1' followed by zeros. ZapiszDane stores this text as the node's "Stan"
    // attribute.
    for (int s = ksNowy; s <= ksBledny; ++s)
        tekst += Zawiera(static_cast<TKreatorKrokStan>(s)) ? QLatin1Char('1') : QLatin1Char('0');
    return tekst;
}

// ---------------------------------------------------------------- the register

namespace {

// One live class per frame name in klasy. A class that is replaced or unregistered moves to dawne,
// so a step's FKlasa pointer to it stays valid for the life of the register.
struct Rejestr {
    std::map<QString, std::unique_ptr<KlasaKroku>> klasy; // by frame name
    // Classes replaced or removed: steps made of them still point at them.
    std::vector<std::unique_ptr<KlasaKroku>> dawne;
};

Rejestr& rejestr()
{
    // Function-local static: created on first use and kept until the program ends, so register
    // pointers never dangle during normal running.
    static Rejestr r;
    return r;
}

} // namespace

KlasaKroku::KlasaKroku(QString nazwaKlasy, QString nazwaRamki, Fabryka fabryka, const KlasaKroku* bazowa)
    : FNazwaKlasy(std::move(nazwaKlasy))
    , FNazwaRamki(std::move(nazwaRamki))
    , FFabryka(std::move(fabryka))
    , FBazowa(bazowa)
{
}

bool KlasaKroku::Jest(const KlasaKroku* klasa) const
{
    // Walks the base chain from this class upward, so a class counts as itself and as each of its
    // ancestors; a null argument never matches and gives false.
    for (const KlasaKroku* k = this; k; k = k->FBazowa)
        if (k == klasa)
            return true;
    return false;
}

TwzfmKreatorKrok* KlasaKroku::Utworz(TfrmKreator& kreator) const
{
    // The factory gets the wizard and this class as context and must return a step, since it is
    // dereferenced at once; the look is applied to the controls the step built.
    TwzfmKreatorKrok* krok = FFabryka(KontekstKroku{&kreator, this});
    krok->UstawWyglad();
    return krok;
}

const KlasaKroku* KlasaKroku::Ramka(const QString& nazwaRamki)
{
    // Lookup by frame name; an unregistered name gives nullptr.
    const auto it = rejestr().klasy.find(nazwaRamki);
    return it == rejestr().klasy.end() ? nullptr : it->second.get();
}

const KlasaKroku* KlasaKroku::Klasa(const QString& nazwaKlasy)
{
    // Linear scan in frame-name order; if two frames share a class name, the one whose frame name
    // sorts first is returned.
    for (const auto& [nazwa, klasa] : rejestr().klasy)
        if (klasa->NazwaKlasy() == nazwaKlasy)
            return klasa.get();
    return nullptr;
}

const KlasaKroku* KlasaKroku::Zarejestruj(QString nazwaKlasy, QString nazwaRamki, Fabryka fabryka,
                                         const KlasaKroku* bazowa)
{
    // operator[] creates an empty slot for a new name; an occupied slot's old class is moved to
    // dawne before being overwritten, so steps made from it keep working.
    auto& miejsce = rejestr().klasy[nazwaRamki];
    if (miejsce)
        rejestr().dawne.push_back(std::move(miejsce));
    miejsce = std::make_unique<KlasaKroku>(std::move(nazwaKlasy), std::move(nazwaRamki), std::move(fabryka), bazowa);
    return miejsce.get();
}

void KlasaKroku::Wyrejestruj(const QString& nazwaRamki)
{
    const auto it = rejestr().klasy.find(nazwaRamki);
    // An unknown frame name is ignored.
    if (it == rejestr().klasy.end())
        return;
    rejestr().dawne.push_back(std::move(it->second));
    rejestr().klasy.erase(it);
}

QStringList KlasaKroku::Zarejestrowane()
{
    // Names come out in std::map order, that is sorted by QString comparison.
    QStringList nazwy;
    for (const auto& [nazwa, klasa] : rejestr().klasy)
        nazwy << nazwa;
    return nazwy;
}

// ---------------------------------------------------------------- the builder

namespace {

// Parsed control options. ma tests only that a key is present, so "checked" and "checked=0" both
// count as checked; liczba returns the default d when the key is missing or its text is not an
// integer.
struct Opcje {
    QMap<QString, QString> wartosci;
    bool ma(const char* k) const { return wartosci.contains(QLatin1String(k)); }
    QString tekst(const char* k) const { return wartosci.value(QLatin1String(k)); }
    int liczba(const char* k, int d) const
    {
        bool ok = false;
        const int v = tekst(k).toInt(&ok);
        return ok ? v : d;
    }
};

Opcje czytajOpcje(const KontrolkaKroku& w)
{
    static const QStringList znane = {
        QStringLiteral("top"),    QStringLiteral("bottom"), QStringLiteral("left"),     QStringLiteral("right"),
        QStringLiteral("client"), QStringLiteral("hidden"), QStringLiteral("disabled"), QStringLiteral("readonly"),
        QStringLiteral("tab"),    QStringLiteral("hint"),   QStringLiteral("min"),      QStringLiteral("max"),
        QStringLiteral("dec"),    QStringLiteral("mask"),   QStringLiteral("maxlen"),   QStringLiteral("items"),
        QStringLiteral("editable"), QStringLiteral("checked"), QStringLiteral("bold"),  QStringLiteral("wrap"),
        QStringLiteral("font"),   QStringLiteral("color"),  QStringLiteral("fontcolor"),
    };
    Opcje o;
    // Options are ';'-separated UTF-8 text with the key before the first '='. For example
    // "top;tab=3;hint=Kwota" gives top="", tab="3", hint="Kwota". A later duplicate key overwrites
    // the earlier one, and an unknown key throws invalid_argument naming the control.
    for (const QString& czesc : QString::fromUtf8(w.opcje).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = czesc.trimmed();
        if (t.isEmpty())
            continue;
        const int rowna = t.indexOf(QLatin1Char('='));
        const QString klucz = rowna < 0 ? t : t.left(rowna).trimmed();
        if (!znane.contains(klucz))
            throw std::invalid_argument(std::string("step control ") + w.nazwa + ": unknown option " +
                                        klucz.toStdString());
        // The value is everything after the first '=' and is not trimmed, so a hint keeps its
        // inner '=' signs and spaces.
        o.wartosci.insert(klucz, rowna < 0 ? QString() : t.mid(rowna + 1));
    }
    return o;
}

QWidget* utworzKontrolke(const KontrolkaKroku& w, QWidget* rodzic, const Opcje& o)
{
    const QString tekst = QString::fromUtf8(w.tekst);
    // Each case creates the widget as a child of rodzic and applies only the options that class
    // reads; options a class ignores are silently unused.
    switch (w.klasa) {
    case kPanel:
        return new TSCPanel(rodzic);
    case kScrollbox:
        return new TSCScrollbox(rodzic);
    case kLabel: {
        auto* l = new TSCLabel(rodzic);
        l->setText(tekst);
        // "wrap" can only turn wrapping on; a label that already wraps keeps wrapping without it.
        l->setWordWrap(o.ma("wrap") || l->wordWrap());
        // For labels and mask edits "right" aligns the text; ZbudujKontrolki therefore does not
        // treat it as right docking for these two classes.
        if (o.ma("right"))
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    }
    case kGroupBox: {
        auto* g = new TSCGroupBox(rodzic);
        g->setTitle(tekst);
        return g;
    }
    case kCheckbox: {
        auto* c = new TSCCheckbox(tekst, rodzic);
        c->SetChecked(o.ma("checked"));
        return c;
    }
    case kRadio: {
        auto* r = new TSCRadioButton(rodzic);
        r->setText(tekst);
        r->SetChecked(o.ma("checked"));
        return r;
    }
    case kMaskEdit: {
        auto* e = new TSCMaskEdit(rodzic);
        // Mask and maximum length are set before the text, so the initial text is set under those
        // limits.
        if (o.ma("mask"))
            e->setInputMask(o.tekst("mask"));
        if (o.ma("maxlen"))
            e->setMaxLength(o.liczba("maxlen", 32767));
        e->setText(tekst);
        e->setReadOnly(o.ma("readonly"));
        if (o.ma("right"))
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
    case kMemo: {
        auto* m = new TSCMemo(rodzic);
        // Signals are blocked so setting the initial text sends no change signal to anything
        // already connected to the memo.
        m->blockSignals(true);
        m->SetText(tekst);
        m->blockSignals(false);
        m->setReadOnly(o.ma("readonly"));
        return m;
    }
    case kCalculator: {
        auto* c = new TSCPopupCalculator(rodzic);
        // Two decimal places unless "dec" gives an integer.
        c->SetDecimalPlaces(o.liczba("dec", 2));
        c->setReadOnly(o.ma("readonly"));
        return c;
    }
    case kIntSpin: {
        auto* s = new TSCIntSpinEdit(rodzic);
        // Bounds default to 0 and the int maximum; a non-integer "min" or "max" falls back to the
        // default.
        s->setRange(o.liczba("min", 0), o.liczba("max", 2147483647));
        s->setReadOnly(o.ma("readonly"));
        return s;
    }
    case kCombobox: {
        auto* c = new TSCCombobox(rodzic);
        c->setEditable(o.ma("editable"));
        if (o.ma("items"))
            c->addItems(o.tekst("items").split(QLatin1Char('|')));
        c->SetText(tekst);
        return c;
    }
    case kComboFloat: {
        auto* c = new TVevavuComboFloat(rodzic);
        c->SetMinValue(o.liczba("min", 0));
        // "min" and "max" are read as integers, so "min=0.5" falls back to 0; without "max" the
        // large constant is used as the upper bound.
        c->SetMaxValue(o.ma("max") ? o.liczba("max", 0) : 3.4028234663852886e38);
        c->SetDecimalPlaces(o.liczba("dec", 2));
        c->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->SetEditReadOnly(o.ma("readonly"));
        return c;
    }
    case kComboInteger: {
        auto* c = new TVevavuComboInteger(rodzic);
        c->SetMinValue(o.liczba("min", 0));
        c->SetMaxValue(o.liczba("max", 2147483647));
        c->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->SetEditReadOnly(o.ma("readonly"));
        return c;
    }
    case kComboString: {
        auto* c = new TVevavuComboString(rodzic);
        c->SetValue(tekst);
        c->SetEditReadOnly(o.ma("readonly"));
        return c;
    }
    case kButton:
        return new TVevavuButton(rodzic);
    case kPictureButton:
        return new TVevavuSCPanel(rodzic);
    }
    // Reached only when w.klasa is not one of the handled enumerators.
    throw std::invalid_argument(std::string("step control ") + w.nazwa + ": unknown class");
}

} // namespace

void ZbudujKontrolki(QWidget* korzen, std::span<const KontrolkaKroku> tabela)
{
    // Rows are built in table order, so a parent row must come before its children. zrobione maps
    // names already built, and kontenery keeps the panels and scroll boxes that are aligned after
    // everything exists.
    QMap<QString, QWidget*> zrobione;
    std::vector<QWidget*> kontenery;
    for (const KontrolkaKroku& w : tabela) {
        const QString nazwa = QString::fromUtf8(w.nazwa);
        // findChild searches recursively, so a name clashing with any existing descendant of
        // korzen is rejected too, as is an empty name.
        if (nazwa.isEmpty() || zrobione.contains(nazwa) || korzen->findChild<QWidget*>(nazwa))
            throw std::invalid_argument("step control named twice or without a name: " + nazwa.toStdString());
        QWidget* rodzic = korzen;
        // A null or empty parent name means the root.
        if (w.rodzic && *w.rodzic) {
            rodzic = zrobione.value(QString::fromUtf8(w.rodzic));
            if (!rodzic)
                throw std::invalid_argument(std::string("step control ") + w.nazwa + ": unknown parent " + w.rodzic);
        }
        // Children of a scroll box, the root included, go into its content area so they scroll
        // with it.
        if (auto* scroll = qobject_cast<TSCScrollbox*>(rodzic))
            rodzic = scroll->Zawartosc();
        // Options are parsed before the widget exists, so an unknown option throws before anything
        // is created for that row.
        const Opcje o = czytajOpcje(w);
        QWidget* k = utworzKontrolke(w, rodzic, o);
        k->setObjectName(nazwa);
        k->setGeometry(w.left, w.top, w.width, w.height);
        if (o.ma("hint"))
            k->setToolTip(o.tekst("hint"));
        if (o.ma("tab"))
            UstawTabOrder(k, o.liczba("tab", 0));
        if (o.ma("disabled"))
            k->setEnabled(false);
        if (o.ma("bold") || o.ma("font")) {
            QFont f = k->font();
            f.setBold(o.ma("bold"));
            if (o.ma("font"))
                f.setPixelSize(o.liczba("font", 11));
            k->setFont(f);
        }
        if (o.ma("color") || o.ma("fontcolor")) {
            QPalette p = k->palette();
            if (o.ma("color")) {
                // The colour text is parsed as a 64-bit number and truncated to 32 bits before
                // conversion; text that is not a number converts as 0.
                const QColor c = KolorWindows(static_cast<quint32>(o.tekst("color").toLongLong()));
                p.setColor(QPalette::Window, c);
                p.setColor(QPalette::Base, c);
                // Without auto-fill the Window colour would not be painted behind the widget.
                k->setAutoFillBackground(true);
            }
            if (o.ma("fontcolor")) {
                const QColor c = KolorWindows(static_cast<quint32>(o.tekst("fontcolor").toLongLong()));
                p.setColor(QPalette::WindowText, c);
                p.setColor(QPalette::Text, c);
            }
            k->setPalette(p);
        }
        // First match wins in the order top, bottom, left, right, client. "right;client" docks a
        // panel right but a label or mask edit client, since there "right" only aligns text.
        const TAlign align = o.ma("top")      ? alTop
                             : o.ma("bottom") ? alBottom
                             : o.ma("left")   ? alLeft
                             : o.ma("right") && w.klasa != kLabel && w.klasa != kMaskEdit ? alRight
                             : o.ma("client") ? alClient
                                              : alNone;
        if (align != alNone)
            k->setProperty("davevoAlign", static_cast<int>(align));
        k->setVisible(!o.ma("hidden"));
        zrobione.insert(nazwa, k);
        // Only panels and scroll boxes are realigned below; group boxes keep their children's
        // fixed geometry.
        if (w.klasa == kPanel || w.klasa == kScrollbox)
            kontenery.push_back(k);
    }
    // The root is aligned before the containers, and the containers in table order, so a container
    // already has its final size when its own children are docked.
    WyrownajDzieci(korzen);
    for (QWidget* k : kontenery) {
        if (auto* s = qobject_cast<TSCScrollbox*>(k))
            s->Realign();
        else
            WyrownajDzieci(k);
    }
}

// ---------------------------------------------------------------- the step base

namespace {


QString nazwaMetody(TKreatorMetoda metoda)
{
    // Text shown in the left margin for each method; any other method leaves it empty.
    switch (metoda) {
    case kmKreator: return QStringLiteral("Kreator deklaracji");
    case kmAktywna: return QStringLiteral("Aktywna deklaracja");
    case kmPracodawca: return QStringLiteral("Pity pracodawcy");
    default: return QString();
    }
}

// Children of a container in their order (a scroll box: those of its area).
std::vector<QWidget*> dzieciKontenera(QWidget* kontener)
{
    // Only direct child widgets are returned, in children() order, which is creation order;
    // top-level windows parented here are skipped.
    if (auto* scroll = qobject_cast<TSCScrollbox*>(kontener))
        kontener = scroll->Zawartosc();
    std::vector<QWidget*> wynik;
    for (QObject* o : kontener->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            wynik.push_back(w);
    return wynik;
}

bool jestKontenerem(QWidget* w)
{
    // Counts picture-button panels as containers as well, so loading and saving also recurse into
    // them.
    return qobject_cast<TSCPanel*>(w) || qobject_cast<TSCScrollbox*>(w) || qobject_cast<TVevavuSCPanel*>(w);
}

} // namespace

TwzfmKreatorKrok::TwzfmKreatorKrok(const KontekstKroku& kontekst)
    : QFrame(nullptr)
    , FDane(&kontekst.kreator->Dane())
    , FKroki(&kontekst.kreator->Kroki())
    , FKreator(kontekst.kreator)
    , FKlasa(kontekst.klasa)
{
    // Without a class the frame keeps its default object name.
    if (FKlasa)
        setObjectName(FKlasa->NazwaRamki());
    // An initial size lets the first WyrownajDzieci dock the panels to sensible sizes before the
    // frame is shown.
    resize(1000, 600);
    pnlGlowny = NowyPanel(this, "pnlGlowny", alClient, 100, 100);
    pnlZawartosc = NowyPanel(pnlGlowny, "pnlZawartosc", alClient, 100, 100);
    // The left margin starts at width 0; pnlGlownyResize sizes it from the content width.
    pnlZawartoscLeft = NowyPanel(pnlZawartosc, "pnlZawartoscLeft", alLeft, 0, 100);
    lblNazwaMetody = new TSCLabel(pnlZawartoscLeft);
    lblNazwaMetody->setObjectName(QStringLiteral("lblNazwaMetody"));
    lblNazwaMetody->setGeometry(8, 12, 200, 40);
    lblNazwaMetody->setFont(CzcionkaPiksele(RodzinaTahoma(), 12, true));
    lblNazwaMetody->setWordWrap(true);
    lblNazwaMetody->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlZawartoscRight = NowyPanel(pnlZawartosc, "pnlZawartoscRight", alClient, 100, 100);
    // A fixed 760 by 44 header; 760 is also the content width SzerokoscLewejKolumny centres.
    pnlZawartoscNaglowek = NowyPanel(pnlZawartoscRight, "pnlZawartoscNaglowek", alTop, 760, 44);
    lblNazwaKroku = new QLabel(pnlZawartoscNaglowek);
    lblNazwaKroku->setObjectName(QStringLiteral("lblNazwaKroku"));
    lblNazwaKroku->setGeometry(8, 10, 740, 24);
    lblNazwaKroku->setFont(CzcionkaPiksele(RodzinaTahoma(), 15, true));
    QPalette p = lblNazwaKroku->palette();
    p.setColor(QPalette::WindowText, KolorWindows(5384211));
    lblNazwaKroku->setPalette(p);
    scrollZawartosc = new TSCScrollbox(pnlZawartoscRight);
    scrollZawartosc->setObjectName(QStringLiteral("scrollZawartosc"));
    // Docked through the same property that ZbudujKontrolki sets, so WyrownajDzieci fills the
    // right panel below the header.
    scrollZawartosc->setProperty("davevoAlign", static_cast<int>(alClient));
    scrollZawartosc->show();
    // The viewport filter catches the wheel and the pnlZawartosc filter its resizes; both are
    // handled in eventFilter.
    scrollZawartosc->viewport()->installEventFilter(this);
    pnlZawartosc->installEventFilter(this);
    // The method label is set once, from the data's method at construction.
    lblNazwaMetody->setText(nazwaMetody(FDane->Metoda()));
    WyrownajDzieci(this);
}

TwzfmKreatorKrok::~TwzfmKreatorKrok() = default;

void TwzfmKreatorKrok::UstawTozsamosc(TTypPodatnika typ, TDeklaracja deklaracja, int numer, int parent,
                                      const QString& params)
{
    // These fields make up XMLNazwa, so they must be set before Wezel, WczytajDane or ZapiszDane
    // run.
    FTypPodatnika = typ;
    FDeklaracja = deklaracja;
    FNumer = numer;
    FParentListIndex = parent;
    FParams = params;
}

// The step's node is found by XMLNazwa, so two steps with the same identity share one node.
TKreatorDaneNode& TwzfmKreatorKrok::Wezel() const { return FDane->GetKrok(XMLNazwa()); }

int TwzfmKreatorKrok::ListIndex() const { return FKroki->IndexOf(this); }

TwzfmKreatorKrok* TwzfmKreatorKrok::ParentKrok() const
{
    // A negative parent index means the step has no parent.
    return FParentListIndex < 0 ? nullptr : FKroki->GetFrame(FParentListIndex);
}

// Drops the first 14 characters of the name; a name of 14 characters or fewer gives an empty short
// name, which turns off the button matching in TworzKontrolki.
QString TwzfmKreatorKrok::KrotkaNazwa() const { return Name().length() < 15 ? QString() : Name().mid(14); }

// Falls back to 'T' plus the frame name when the step was made without a registered class.
QString TwzfmKreatorKrok::NazwaKlasy() const { return FKlasa ? FKlasa->NazwaKlasy() : QLatin1Char('T') + Name(); }

QString TwzfmKreatorKrok::XMLNazwa() const
{
    // Enums are written as numbers. Name "Krok", deklaracja 3, typ 0, numer 1 and empty params
    // give "Krok_3_0_1_".
    return Name() + QLatin1Char('_') + QString::number(FDeklaracja) + QLatin1Char('_') +
           QString::number(FTypPodatnika) + QLatin1Char('_') + QString::number(FNumer) + QLatin1Char('_') + FParams;
}

void TwzfmKreatorKrok::Save() { ZapiszDane(); }

void TwzfmKreatorKrok::Update() { UpdateKrok(); }

void TwzfmKreatorKrok::Przepisz()
{
    // Copying to the active data runs even when there is no wizard; the income copy and list
    // recount need one.
    PrzepiszDoAktywnych();
    if (!FKreator)
        return;
    if (FDane->Metoda() == kmKreator) {
        // Under kmKreator income and reliefs are copied for the taxpayer, and for the spouse only
        // while the global "malzonek_wybr" flag is true.
        PrzepiszPrzychodyIUlgi(*this, tpPodatnik);
        if (FDane->Globalne().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")))
            PrzepiszPrzychodyIUlgi(*this, tpMalzonek);
    }
    // The declaration list is recounted after every copy, whatever the method.
    FKreator->PrzeliczListeDeklaracji();
}

void TwzfmKreatorKrok::InitControls()
{
    // Sets each float combo's editable or multi-part mode from its stored parts.
    for (TVevavuComboFloat* combo : findChildren<TVevavuComboFloat*>())
        UstawTrybKwoty(combo);
}

void TwzfmKreatorKrok::WczytajDane() { WczytajKontrolki(scrollZawartosc); }

void TwzfmKreatorKrok::ZapiszDane()
{
    // The state is written before the values; both go to the node named by XMLNazwa.
    Wezel().SetAtrybutAsString(QStringLiteral("Stan"), FStan.Tekst());
    ZapiszKontrolki(scrollZawartosc);
}

void TwzfmKreatorKrok::TworzKontrolki()
{
    // Each lambda captures the combo and uses this as context, so the connection ends when the
    // step is destroyed.
    for (TVevavuComboFloat* combo : findChildren<TVevavuComboFloat*>()) {
        connect(combo, &TVevavuCombo::OnDropDown, this, [this, combo] { OtworzListeKwoty(combo); });
        connect(combo, &TVevavuCombo::OnCloseUp, this, [this, combo] { ZamknijListeKwoty(combo); });
        connect(combo, &TVevavuCombo::OnCheckRestrictions, this, [this, combo] { CheckRestricted(combo); });
    }
    for (TVevavuComboInteger* combo : findChildren<TVevavuComboInteger*>()) {
        connect(combo, &TVevavuCombo::OnDropDown, this, [this, combo] { OtworzListeLiczby(combo); });
        connect(combo, &TVevavuCombo::OnCloseUp, this, [this, combo] { ZamknijListeLiczby(combo); });
        connect(combo, &TVevavuCombo::OnCheckRestrictions, this, [this, combo] { CheckRestricted(combo); });
    }
    const QString s = KrotkaNazwa();
    // With an empty short name no button name can match the patterns below.
    if (s.isEmpty())
        return;
    struct Rodzaj {
        const char* czesc;
        const char* off;
        const char* on;
        bool reka;
        int klik; // 0 none, 1 help topic, 2 help article
    };
    static const Rodzaj rodzaje[] = {
        {"_par_", "imgParagrafEnabled", "imgParagrafOver", true, 1},
        {"_link_", "imgLinkEnabled", "imgLinkOver", true, 2},
        {"_imgwykrzyknik_", "imgWykrzyknikEnabled", "imgWykrzyknikEnabled", false, 0},
        {"_imgpytanie_", "imgPytanieEnabled", "imgPytanieOver", false, 0},
        {"_imginfo_", "imgInfoEnabled", "imgInfoEnabled", false, 0},
    };
    for (TVevavuButton* b : findChildren<TVevavuButton*>()) {
        for (const Rodzaj& r : rodzaje) {
            // A button matches when its name contains "kre_", the short name and the kind's part,
            // for example "kre_Ulgi_par_" for short name "Ulgi".
            if (!b->objectName().contains(QStringLiteral("kre_") + s + QLatin1String(r.czesc)))
                continue;
            b->SetPictureOff(ObrazekWzoru(QLatin1String(r.off)));
            b->SetPictureOn(ObrazekWzoru(QLatin1String(r.on), 1));
            b->setCursor(r.reka ? Qt::PointingHandCursor : Qt::ArrowCursor);
            if (r.klik == 1)
                connect(b, &TVevavuButton::OnClick, this, [this, b] { ButtonParagrafImageClick(b); });
            else if (r.klik == 2)
                connect(b, &TVevavuButton::OnClick, this, [this, b] { ButtonLinkImageClick(b); });
            // Only the first matching kind is applied, so the table order decides a name that
            // contains two parts.
            break;
        }
    }
}

void TwzfmKreatorKrok::CheckRestricted(QObject* ASender)
{
    (void)ASender;
    // The sender is ignored; any restriction check recomputes the whole step through Przepisz.
    Przepisz();
}

void TwzfmKreatorKrok::Init()
{
    // The header shows a method prefix and the step's name; any other method leaves the header
    // text unchanged.
    switch (FDane->Metoda()) {
    case kmKreator: lblNazwaKroku->setText(QStringLiteral("KREATOR - ") + Nazwa()); break;
    case kmAktywna: lblNazwaKroku->setText(QStringLiteral("AKTYWNE DEKLARACJE - ") + Nazwa()); break;
    case kmPracodawca: lblNazwaKroku->setText(QStringLiteral("DLA FIRM - ") + Nazwa()); break;
    default: break;
    }
    InitControls();
    // Panels are ordered before any values are loaded or set.
    UporzadkujPanele();
    // Initial values are filled only for a new step and not while the wizard is loading, and
    // ksNowy is cleared even when loading, so InitValues never runs for this step afterwards.
    if (FStan.Zawiera(ksNowy)) {
        if (!FKreator->Wczytywanie())
            InitValues();
        FStan = FStan - TKreatorKrokStany{ksNowy};
    }
    // Runs last so the copied data reflects the values just set.
    CheckRestricted(nullptr);
}

TKreatorKrokStany TwzfmKreatorKrok::UpdateStan(TKreatorKrokStany AInclude, TKreatorKrokStany AExclude)
{
    // Includes are added before excludes are removed, so a state in both sets ends up excluded.
    FStan = (FStan + AInclude) - AExclude;
    return FStan;
}

// Snapshot taken before editing; CzyWykrytoZmiany compares the current text to it.
void TwzfmKreatorKrok::SprawdzStanPrzed() { stanKrokuPrzed = StanKontrolek(); }

bool TwzfmKreatorKrok::CzyWykrytoZmiany()
{
    // Any difference in the concatenated control text counts as a change and sets the global
    // changed flag; returning to the same text counts as no change.
    if (StanKontrolek() == stanKrokuPrzed)
        return false;
    glowna::UstawWykrytoZmiany(true);
    return true;
}

void TwzfmKreatorKrok::DopiszKlikKroku()
{
    // A step with a blank tooltip records nothing.
    if (!toolTip().trimmed().isEmpty())
        glowna::dopiszStatySciezkaKlik(toolTip());
}

QString TwzfmKreatorKrok::StanKontrolek() const
{
    QString tekst;
    // Depth-first over the scroll area, recursing only into TSCPanel and TSCScrollbox; the first
    // matching cast decides how a widget is read, and unlisted widget types add nothing.
    std::function<void(QWidget*)> przejdz = [&](QWidget* kontener) {
        for (QWidget* w : dzieciKontenera(kontener)) {
            if (auto* c = qobject_cast<TSCCheckbox*>(w))
                tekst += c->Checked() ? QLatin1Char('1') : QLatin1Char('0');
            else if (auto* r = qobject_cast<TSCRadioButton*>(w))
                tekst += r->Checked() ? QLatin1Char('1') : QLatin1Char('0');
            else if (auto* e = qobject_cast<TSCMaskEdit*>(w))
                tekst += e->Text();
            else if (auto* k = qobject_cast<TSCPopupCalculator*>(w))
                tekst += formatGeneral(k->Value());
            else if (auto* s = qobject_cast<TSCIntSpinEdit*>(w))
                tekst += QString::number(s->IntValue());
            else if (auto* cb = qobject_cast<TSCCombobox*>(w))
                tekst += cb->Text();
            else if (auto* f = qobject_cast<TVevavuComboFloat*>(w))
                tekst += formatGeneral(f->Value());
            else if (auto* cs = qobject_cast<TVevavuComboString*>(w))
                tekst += cs->Value();
            else if (auto* m = qobject_cast<TSCMemo*>(w))
                tekst += m->Text();
            else if (qobject_cast<TSCPanel*>(w) || qobject_cast<TSCScrollbox*>(w))
                przejdz(w);
        }
    };
    przejdz(scrollZawartosc);
    return tekst;
}

void TwzfmKreatorKrok::Zbuduj(std::span<const KontrolkaKroku> tabela)
{
    // Controls are built into the scroll area, which is then realigned so its content area fits
    // the docked controls.
    ZbudujKontrolki(scrollZawartosc, tabela);
    scrollZawartosc->Realign();
}

void TwzfmKreatorKrok::WczytajKontrolki(QWidget* AContainer)
{
    // Each control's object name is its key in the step's node; combos also load a second value
    // under the name plus "Restr", so "kwota" reads "kwota" and "kwotaRestr".
    TKreatorDaneNode& w = Wezel();
    for (QWidget* k : dzieciKontenera(AContainer)) {
        const QString n = k->objectName();
        if (jestKontenerem(k))
            WczytajKontrolki(k);
        else if (auto* e = qobject_cast<TSCMaskEdit*>(k))
            e->SetText(w.GetWartoscAsString(n));
        else if (auto* m = qobject_cast<TSCMemo*>(k)) {
            // Blocked so loading a saved text sends no change signal from the memo.
            m->blockSignals(true);
            m->SetText(w.GetWartoscAsString(n));
            m->blockSignals(false);
        } else if (auto* r = qobject_cast<TSCRadioButton*>(k))
            r->SetChecked(w.GetWartoscAsBoolean(n));
        else if (auto* c = qobject_cast<TSCCheckbox*>(k))
            c->SetChecked(w.GetWartoscAsBoolean(n));
        else if (auto* kal = qobject_cast<TSCPopupCalculator*>(k))
            kal->SetValue(w.GetWartoscAsFloat(n));
        else if (auto* s = qobject_cast<TSCIntSpinEdit*>(k))
            s->SetIntValue(w.GetWartoscAsInteger(n));
        else if (auto* cb = qobject_cast<TSCCombobox*>(k))
            cb->SetText(w.GetWartoscAsString(n));
        else if (auto* f = qobject_cast<TVevavuComboFloat*>(k)) {
            f->SetValue(w.GetWartoscAsFloat(n));
            f->SetRestrictedValue(w.GetWartoscAsFloat(n + QLatin1String("Restr")));
        } else if (auto* i = qobject_cast<TVevavuComboInteger*>(k)) {
            i->SetValue(w.GetWartoscAsInteger(n));
            i->SetRestrictedValue(w.GetWartoscAsInteger(n + QLatin1String("Restr")));
        } else if (auto* cs = qobject_cast<TVevavuComboString*>(k))
            cs->SetValue(w.GetWartoscAsString(n));
        else
            WczytajInnaKontrolke(k);
    }
}

void TwzfmKreatorKrok::ZapiszKontrolki(QWidget* AContainer)
{
    // Mirrors WczytajKontrolki key for key, so a control saved here loads back from the same
    // names.
    TKreatorDaneNode& w = Wezel();
    for (QWidget* k : dzieciKontenera(AContainer)) {
        const QString n = k->objectName();
        if (jestKontenerem(k))
            ZapiszKontrolki(k);
        else if (auto* e = qobject_cast<TSCMaskEdit*>(k))
            w.SetWartoscAsString(n, e->Text());
        else if (auto* m = qobject_cast<TSCMemo*>(k))
            w.SetWartoscAsString(n, m->Text());
        else if (auto* r = qobject_cast<TSCRadioButton*>(k))
            w.SetWartoscAsBoolean(n, r->Checked());
        else if (auto* c = qobject_cast<TSCCheckbox*>(k))
            w.SetWartoscAsBoolean(n, c->Checked());
        else if (auto* kal = qobject_cast<TSCPopupCalculator*>(k))
            w.SetWartoscAsFloat(n, kal->Value());
        else if (auto* s = qobject_cast<TSCIntSpinEdit*>(k))
            w.SetWartoscAsInteger(n, s->IntValue());
        else if (auto* cb = qobject_cast<TSCCombobox*>(k))
            w.SetWartoscAsString(n, cb->Text());
        else if (auto* f = qobject_cast<TVevavuComboFloat*>(k)) {
            w.SetWartoscAsFloat(n, f->Value());
            w.SetWartoscAsFloat(n + QLatin1String("Restr"), f->RestrictedValue());
        } else if (auto* i = qobject_cast<TVevavuComboInteger*>(k)) {
            w.SetWartoscAsInteger(n, i->Value());
            w.SetWartoscAsInteger(n + QLatin1String("Restr"), i->RestrictedValue());
        } else if (auto* cs = qobject_cast<TVevavuComboString*>(k))
            w.SetWartoscAsString(n, cs->Value());
        else
            ZapiszInnaKontrolke(k);
    }
}

void TwzfmKreatorKrok::UporzadkujPanele()
{
    QWidget* obszar = scrollZawartosc->Zawartosc();
    // Only visible, top-docked TSCPanels directly in the scroll area are ordered; other children
    // keep their places.
    const std::vector<QWidget*> d = dzieciKontenera(obszar);
    std::vector<std::pair<QString, QWidget*>> klucze;
    for (int i = 0; i < static_cast<int>(d.size()); ++i) {
        QWidget* w = d[i];
        if (!qobject_cast<TSCPanel*>(w) || Wyrownanie(w) != alTop || w->isHidden())
            continue;
        // The key is tab order and child index, each zero-padded to 3 digits, then the name, so
        // string order follows number order up to 999. Tab 2 at index 5 gives "002_005-pnlX" and
        // sorts before tab 10's "010_...".
        klucze.emplace_back(DopelnijZLewej(QString::number(TabOrder(w)), QLatin1Char('0'), 3) + QLatin1Char('_') +
                                DopelnijZLewej(QString::number(i), QLatin1Char('0'), 3) + QLatin1Char('-') +
                                w->objectName(),
                            w);
    }
    std::sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 0; k < static_cast<int>(klucze.size()); ++k)
        klucze[k].second->move(klucze[k].second->x(), 1000 * (k + 1));
    scrollZawartosc->Realign();
}

// ---------------------------------------------------------------- amount parts

namespace {

// Keys of part i, for example SKL_F_0 for its amount and SKL_S_0 for its description.
const QString SKL_F = QStringLiteral("SKL_F_%1");
const QString SKL_S = QStringLiteral("SKL_S_%1");

// The parts kept under a value: (description, amount) until the first part
// of amount 0 and no description. Reading creates nothing; a stored text
// that is no number reads 0.
std::vector<std::pair<QString, double>> czytajSkladowe(TKreatorDaneNode& w, const QString& nazwa, bool calkowite)
{
    std::vector<std::pair<QString, double>> wynik;
    const xml::Element skladowe = w.Wezel().firstChild(nazwa).firstChild(C_XMLSkladowe);
    // A value with no parts element gives an empty list.
    if (!skladowe)
        return wynik;
    auto tekst = [&](const QString& sklad) {
        const xml::Element e = skladowe.firstChild(sklad).firstChild(C_XMLWartosc);
        return e ? e.text() : QString();
    };
    // Reading stops at the first part with amount 0 and no description. Parts ("a",10) then ("",0)
    // give one part, while ("b",0) still counts because it has a description.
    for (int i = 0;; ++i) {
        double kwota = 0;
        try {
            // Integer fields parse the amount as an integer, so the same stored text can read
            // differently for the two combo kinds.
            kwota = calkowite ? IntegerZTekstu(tekst(SKL_F.arg(i))) : FloatZTekstu(tekst(SKL_F.arg(i)));
        } catch (const ConversionError&) {
            kwota = 0;
        }
        const QString opis = tekst(SKL_S.arg(i));
        if (kwota == 0 && opis.isEmpty())
            break;
        wynik.emplace_back(opis, kwota);
    }
    return wynik;
}

// Stores the editor's parts under a value, numbered again from 0 and
// without the blank zero ones.
void zapiszSkladowe(TKreatorDaneNode& w, const QString& n, const TfrmDropDownItems& elementy, bool calkowite)
{
    // Old parts are cleared first so that fewer parts than before leave no stale higher numbers.
    w.SkladoweClear(n);
    int i = 0;
    for (int j = 0; j < elementy.Count(); ++j) {
        const TfrmDropDownItem* e = elementy.Items(j);
        // Zero parts with a blank description are skipped and the rest renumbered: ("x",5),
        // ("",0), ("y",0) store as part 0 "x"/5 and part 1 "y"/0.
        if (e->WartoscF() == 0 && e->Opis().trimmed().isEmpty())
            continue;
        if (calkowite)
            w.SetSkladowaAsInteger(n, SKL_F.arg(i), static_cast<int>(e->WartoscF()));
        else
            w.SetSkladowaAsFloat(n, SKL_F.arg(i), e->WartoscF());
        w.SetSkladowaAsString(n, SKL_S.arg(i), e->Opis());
        ++i;
    }
}

int niezerowe(const std::vector<std::pair<QString, double>>& czesci)
{
    // Counts the parts with a non-zero amount, whatever their description.
    return static_cast<int>(std::count_if(czesci.begin(), czesci.end(), [](const auto& c) { return c.second != 0; }));
}

} // namespace

void TwzfmKreatorKrok::OtworzListeKwoty(TVevavuComboFloat* combo)
{
    TfrmDropDownFloat* edytor = EdytorKwot();
    // The editor is marked and the step recomputed before the value is remembered, so cancel
    // restores the value as it stood after that recompute.
    edytor->SetCzyKwotaUjeta(true);
    CheckRestricted(combo);
    FPamietajKwoteDlaAnulowania = combo->Value();
    combo->AssignDropDownControl(edytor);
    edytor->SetDecimalPlaces(combo->DecimalPlaces());
    // The restricted value is passed only when it differs from the field's value; otherwise the
    // editor gets 0.
    edytor->KwotaOgraniczona = combo->RestrictedValue() != combo->Value() ? combo->RestrictedValue() : 0;
    edytor->SetVevavuCombo(combo);
    // Parts are loaded only when the combo accepted the editor.
    if (combo->DropDownControl())
        WczytajSkladoweKwoty(combo);
    // Locked while the editor is open; ZamknijListeKwoty unlocks it.
    combo->Lock();
}

void TwzfmKreatorKrok::ZamknijListeKwoty(TVevavuComboFloat* combo)
{
    if (QDialog* forma = combo->DropDownControl()) {
        // OK stores the edited parts; any other result puts back the value remembered when the
        // editor opened.
        if (forma->result() == mrOk)
            ZapiszSkladoweKwoty(combo);
        else
            combo->SetValue(FPamietajKwoteDlaAnulowania);
    }
    combo->UnLock();
    combo->update();
}

void TwzfmKreatorKrok::WczytajSkladoweKwoty(TVevavuComboFloat* combo)
{
    TfrmDropDownFloat* edytor = EdytorKwot();
    // The editor is shared by all amount fields, so it is cleared before this field's parts are
    // loaded.
    edytor->Elementy().Clear();
    edytor->Elementy().SetDecimalPlaces(combo->DecimalPlaces());
    for (const auto& [opis, kwota] : czytajSkladowe(Wezel(), combo->objectName(), false))
        edytor->Elementy().Add(opis, kwota);
}

void TwzfmKreatorKrok::ZapiszSkladoweKwoty(TVevavuComboFloat* combo)
{
    auto* edytor = qobject_cast<TfrmDropDownFloat*>(combo->DropDownControl());
    // With no editor or an empty list nothing is stored, and the stored parts and the value stay
    // as they were.
    if (!edytor || edytor->Elementy().Count() == 0)
        return;
    TKreatorDaneNode& w = Wezel();
    const QString n = combo->objectName();
    zapiszSkladowe(w, n, edytor->Elementy(), false);
    // The field's value becomes the sum of the editor's parts: 10.5 and 4.5 give 15, stored at
    // once under the field's name.
    combo->SetValue(edytor->Elementy().Suma());
    w.SetWartoscAsFloat(n, combo->Value());
    UstawTrybKwoty(combo);
}

void TwzfmKreatorKrok::UstawTrybKwoty(TVevavuComboFloat* combo)
{
    // Counted from the field's own stored parts: the shared editor holds the
    // parts of whichever field was opened last.
    const bool wiele = niezerowe(czytajSkladowe(Wezel(), combo->objectName(), false)) >= 2;
    // Two or more non-zero parts make the field read-only with its extra display on; with one or
    // none it is typed directly.
    combo->SetEditReadOnly(wiele);
    combo->SetAdditionalShow(wiele);
}

void TwzfmKreatorKrok::OtworzListeLiczby(TVevavuComboInteger* combo)
{
    TfrmDropDownInteger* edytor = EdytorLiczb();
    // Unlike amount fields, the step is not recomputed and the combo is not locked here.
    FPamietajLiczbeDlaAnulowania = combo->Value();
    combo->AssignDropDownControl(edytor);
    // The restricted value is shown in the editor's own field only when it differs from the value,
    // otherwise 0.
    edytor->edtOgraniczenie->SetValue(combo->RestrictedValue() != combo->Value() ? combo->RestrictedValue() : 0);
    edytor->SetVevavuCombo(combo);
    if (combo->DropDownControl())
        WczytajSkladoweLiczby(combo);
}

void TwzfmKreatorKrok::ZamknijListeLiczby(TVevavuComboInteger* combo)
{
    if (QDialog* forma = combo->DropDownControl()) {
        // OK stores the parts; any other result restores the value remembered when the editor
        // opened.
        if (forma->result() == mrOk)
            ZapiszSkladoweLiczby(combo);
        else
            combo->SetValue(FPamietajLiczbeDlaAnulowania);
    }
    combo->update();
}

void TwzfmKreatorKrok::WczytajSkladoweLiczby(TVevavuComboInteger* combo)
{
    TfrmDropDownInteger* edytor = EdytorLiczb();
    // Cleared first because the integer editor is shared by all integer fields.
    edytor->Elementy().Clear();
    for (const auto& [opis, liczba] : czytajSkladowe(Wezel(), combo->objectName(), true))
        edytor->Elementy().Add(opis, liczba);
}

void TwzfmKreatorKrok::ZapiszSkladoweLiczby(TVevavuComboInteger* combo)
{
    auto* edytor = qobject_cast<TfrmDropDownInteger*>(combo->DropDownControl());
    if (!edytor || edytor->Elementy().Count() == 0)
        return;
    TKreatorDaneNode& w = Wezel();
    const QString n = combo->objectName();
    zapiszSkladowe(w, n, edytor->Elementy(), true);
    // The sum is truncated to an integer before it becomes the value and is stored.
    combo->SetValue(static_cast<int>(edytor->Elementy().Suma()));
    w.SetWartoscAsInteger(n, combo->Value());
    UstawTrybLiczby(combo);
}

void TwzfmKreatorKrok::UstawTrybLiczby(TVevavuComboInteger* combo)
{
    // Same rule as for amounts: two or more non-zero parts make the field read-only.
    const bool wiele = niezerowe(czytajSkladowe(Wezel(), combo->objectName(), true)) >= 2;
    combo->SetEditReadOnly(wiele);
    combo->SetAdditionalShow(wiele);
}

// ---------------------------------------------------------------- help and links

void TwzfmKreatorKrok::ButtonParagrafImageClick(TVevavuButton* button)
{
    // The topic is the name after the prefix, cut at "_numer_". Short name "Ulgi" and button
    // "kre_Ulgi_par_ulga_a_numer_2" give topic "ulga_a".
    const QString prefiks = QStringLiteral("kre_") + KrotkaNazwa() + QStringLiteral("_par_");
    const QString nazwa = button->objectName();
    if (KrotkaNazwa().isEmpty() || !nazwa.contains(prefiks))
        return;
    QString temat = nazwa.mid(prefiks.length());
    if (const int numer = temat.indexOf(QLatin1String("_numer_")); numer >= 0)
        temat = temat.left(numer);
    glowna::ShowHelpWithParameter(temat);
}

QString TwzfmKreatorKrok::TematLinku(const QString& adres)
{
    static const std::pair<const char*, const char*> artykuly[] = {
        {"zlozenie-deklaracji", "zlozenie_deklaracji"},
        {"korekta-deklaracji-pit", "korekta_deklaracji"},
        {"doliczenia-dochodu-podatku", "doliczenia_do_doch_pod"},
        {"koszty-stosunek-pracy", "kup_stosunek_pracy"},
        {"straty-lat-ubieglych", "straty_z_lat_ubieglych"},
        {"zwrot-nienaleznych-swiadczen", "nienaleznie_pobrane_swiadczenia"},
        {"ulga-badawczo-rozwojowa", "ulga_dzial_badawczo_rozwojowa"},
        {"ubezpieczenie-spoleczne", "ubezp_spol"},
        {"rozliczenie-z-malzonkiem", "wspol_rozl_mal"},
        {"osoba-samotnie-wychowujaca", "samotnie_wychowujaca_dziecko"},
        {"rozliczenie-indywidualne", "opodatkowanie_indywidualne"},
        {"dochody-z-zagranicy", "dochody_zagr"},
        {"zbycie-nieruchomosci", "zbycie_nieruchomosci"},
        {"dochody-maloletnich-dzieci", "dochody_dzieci"},
        {"dzialalnosc-gospodarcza", "dzialanosc_gosp"},
        {"darowizny-ulga", "darowizny"},
        {"ulga-rehabilitacyjna", "ulga_rehabilitacyjna"},
        {"ulga-internetowa", "ulga_internet"},
        {"ulga-budowlana-kontynuacja", "ulga_budowlana"},
        {"ulga-budowlana-odsetkowa", "ulga_bud_odsetkowa"},
        {"ulga-prorodzinna", "ulga_prorodzinna"},
        {"ulga-termoizolacyjna", "ulga_termoizolacyjna"},
        {"ulga-wyszkolenie-ucznia", "ulga_wyszkolenie_uczniow"},
        {"ulga-pomoc-domowa", "ulga_pomoc_domowa"},
        {"pozostale-ulgi-odliczenia", "inne_odliczenia"},
        {"ikze-ulga", "ikze"},
        {"ulga-inwestycyjna", "ulga_inwestycyjna"},
        {"ulga-na-zabytki", "ulga_zabytki"},
        {"ulga-na-skladki-na-zwiazki-zawodowe", "ulga_zwiazki_zawd"},
        {"zerowy-pit-dla-powracajacych-lub-zmieniajacych-rezydencje", "zerowy_pit_powrot"},
        {"zerowy-pit-dla-rodziny-4-plus", "zerowy_pit_rodziny4plus"},
        {"zerowy-pit-dla-emerytow", "zerowy_pit_emeryt"},
        {"pit-36", "pit36"},
        {"pit-36L", "pit36l"},
        {"pit-b", "pit_b"},
        {"pit-z", "pit_z"},
        {"pit-zg", "pit_zg"},
        {"pit-br", "pit_br"},
        {"pit-ds", "pit_ds"},
        {"pit-o", "pit_o"},
        {"pit-37", "pit37"},
        {"pit-m", "pit_m"},
        {"pit-d", "pit_d"},
        {"pit-2k", "pit_2k"},
        {"pit-38", "pit38"},
        {"pit-39", "pit39"},
        {"pit-28", "pit28"},
        {"pit-28b", "pit_28b"},
        {"zap-3-nip-7", "zap3_nip7"},
        {"pit-op", "pit_op"},
    };
    QString baza = Glowna().opcje().opcje_hostStronaProducenta.trimmed();
    while (baza.endsWith(QLatin1Char('/')))
        baza.chop(1);
    if (!baza.isEmpty() && !baza.contains(QLatin1String("://")))
        baza = QStringLiteral("https://") + baza;
    // A blank address has no topic.
    const QString szukany = adres.trimmed();
    if (szukany.isEmpty())
        return {};
    for (const auto& [slug, temat] : artykuly)
        if (szukany == baza + QStringLiteral("/jak-rozliczyc-pit/") + QLatin1String(slug))
            return QLatin1String(temat);
    return {};
}

void TwzfmKreatorKrok::ButtonLinkImageClick(TVevavuButton* button)
{
    if (KrotkaNazwa().isEmpty() ||
        !button->objectName().contains(QStringLiteral("kre_") + KrotkaNazwa() + QStringLiteral("_link_")))
        return;
    // The link address is taken from the button's tooltip; an address with no known topic does
    // nothing.
    const QString temat = TematLinku(button->toolTip());
    if (!temat.isEmpty())
        glowna::ShowHelpWithParameter(temat);
}

// ---------------------------------------------------------------- looks, resize, focus

int TwzfmKreatorKrok::SzerokoscLewejKolumny(int szerokoscZawartosci)
{
    // Half the width beyond 760, never below 0: a width of 1000 gives 120, and 700 gives 0;
    // integer division drops an odd pixel.
    return std::max(0, (szerokoscZawartosci - 760) / 2);
}

void TwzfmKreatorKrok::UstawWyglad()
{
    // Depth-first over the scroll area, recursing only into TSCPanel and TSCScrollbox.
    std::function<void(QWidget*)> przejdz = [&](QWidget* kontener) {
        for (QWidget* w : dzieciKontenera(kontener)) {
            UstawWygladKontrolki(w);
            if (qobject_cast<TSCPanel*>(w) || qobject_cast<TSCScrollbox*>(w))
                przejdz(w);
        }
    };
    przejdz(scrollZawartosc);
}

void TwzfmKreatorKrok::pnlGlownyResize()
{
    const int szerokosc = SzerokoscLewejKolumny(pnlZawartosc->width());
    // The margin is resized and pnlZawartosc redocked only when its width changes, so repeated
    // resizes of the same width do no layout.
    if (pnlZawartoscLeft->width() != szerokosc) {
        pnlZawartoscLeft->resize(szerokosc, pnlZawartoscLeft->height());
        WyrownajDzieci(pnlZawartosc);
    }
    // The method's name wraps within the margin; a margin too narrow for its
    // longest word shows none of it rather than a cut word.
    const int miejsce = std::max(0, szerokosc - 16);
    int najdluzsze = 0;
    for (const QString& slowo : lblNazwaMetody->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        najdluzsze = std::max(najdluzsze, lblNazwaMetody->fontMetrics().horizontalAdvance(slowo));
    lblNazwaMetody->setGeometry(8, 12, miejsce, 60);
    // Hidden when the longest word does not fit; a margin of 0 leaves 0 room, so a label with any
    // words is hidden.
    lblNazwaMetody->setVisible(najdluzsze <= miejsce);
}

void TwzfmKreatorKrok::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Redocks the panels after every resize of the frame.
    WyrownajDzieci(this);
}

void TwzfmKreatorKrok::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    WyrownajDzieci(this);
    // Focus is set only while the scroll area is enabled.
    if (scrollZawartosc->isEnabled())
        UstawFokus();
}

bool TwzfmKreatorKrok::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is handled but not consumed, so pnlZawartosc still receives it.
    if (watched == pnlZawartosc && event->type() == QEvent::Resize)
        pnlGlownyResize();
    if (watched == scrollZawartosc->viewport() && event->type() == QEvent::Wheel) {
        const auto* kolko = static_cast<QWheelEvent*>(event);
        // One line per wheel event regardless of delta size: a negative vertical delta such as
        // -120 scrolls down one line.
        if (kolko->angleDelta().y() != 0)
            scrollZawartosc->PrzewinLinie(kolko->angleDelta().y() < 0 ? 1 : -1);
        // Every wheel event on the viewport is consumed, including purely horizontal ones, so the
        // scroll area's own wheel scrolling never runs.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace davevo
