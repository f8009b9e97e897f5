/*
 * Keeps the registered callback that shows the 1.5% window, and writes that window's answer into
 * the wizard. Showing gives nothing until a callback has been registered. Saving puts the padded
 * number, the goal (with the options' phrase in front when it applies) and the consent into the
 * set's globals. It then pushes them into each step of the 1.5% class and recalculates the
 * declarations.
 */
#include "wizard/okno_1procent.h"

#include "data/kreator_dane.h"
#include "data/procedury_wspolne.h"
#include "forms/vevavu_combo.h"
#include "wizard/okno_kreatora.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace davevo {

namespace {

PokazOkno1Procent& okno1Procent() {
    // A function-local static: it is built on first use, holds one callback for the whole program,
    // and each registration replaces it.
    static PokazOkno1Procent pokaz;
    return pokaz;
}

const QString PoleOrganizacji = QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_organizacja");
const QString PoleCelu = QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_cel");
const QString EtykietaFrazy = QStringLiteral("fmKreatorKrok_1ProcPodatku_lab_cel_fraza");
const QString PoleZgody = QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_zgoda");

// The number is padded on the left with '0' to ten characters, so the short and full forms of one
// number compare and store alike.
QString KRSDziesiecCyfr(const QString& krs) { return DopelnijZLewej(krs, QLatin1Char('0'), 10, true); }

void ustawTekst(QObject* krok, const QString& nazwa, const QString& tekst) {
    // The widget is looked up by name among the step's descendants, and the type tests run in this
    // order. A missing widget, or one of another type, is left as it is. An editable combo box
    // gets its edit text, while a fixed one selects the matching item.
    QWidget* k = krok ? krok->findChild<QWidget*>(nazwa) : nullptr;
    if (auto* combo = qobject_cast<TVevavuComboString*>(k))
        combo->SetValue(tekst);
    else if (auto* edit = qobject_cast<QLineEdit*>(k))
        edit->setText(tekst);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(k))
        memo->setPlainText(tekst);
    else if (auto* text = qobject_cast<QTextEdit*>(k))
        text->setPlainText(tekst);
    else if (auto* label = qobject_cast<QLabel*>(k))
        label->setText(tekst);
    else if (auto* box = qobject_cast<QComboBox*>(k))
        box->isEditable() ? box->setEditText(tekst) : box->setCurrentText(tekst);
}

void ustawZnacznik(QObject* krok, const QString& nazwa, bool wartosc) {
    if (auto* box = krok ? krok->findChild<QAbstractButton*>(nazwa) : nullptr)
        box->setChecked(wartosc);
}

} // namespace

void ZarejestrujOkno1Procent(PokazOkno1Procent pokaz) { okno1Procent() = std::move(pokaz); }

bool CzyOkno1ProcentZarejestrowane() { return static_cast<bool>(okno1Procent()); }

std::optional<Wybor1Procent> PokazOkno1ProcentModalnie(QWidget* owner, OknoKreatora& kreator) {
    // The result is empty until something registers, and an empty answer from the callback also
    // passes through.
    if (!okno1Procent())
        return std::nullopt;
    return okno1Procent()(owner, kreator);
}

QString Cel1ProcentZFraza(const OpcjeProgramu& o, const QString& krs, const QString& cel) {
    if (o.opcje_oppCelFraza.isEmpty())
        return cel;
    // The phrase goes in front when the number matches the configured one once both are padded, or
    // when the options apply it to all numbers. A blank number gets it only through the second
    // case.
    const bool skonfigurowana = !krs.trimmed().isEmpty() && KRSDziesiecCyfr(krs) == KRSDziesiecCyfr(o.opcje_oppNrKRS);
    if (skonfigurowana || o.opcje_oppCzyFrazaDlaWszystkich)
        return o.opcje_oppCelFraza + QLatin1Char(' ') + cel;
    return cel;
}

void ZapiszWybor1Procent(OknoKreatora& kreator, const OpcjeProgramu& o, RunState& stan, const Wybor1Procent& wybor) {
    // a-c. The set's values.
    TKreatorDaneNode& globalne = kreator.Dane().Globalne();
    const QString krs = KRSDziesiecCyfr(wybor.frm1procentShow_organizacja);
    const QString cel = Cel1ProcentZFraza(o, krs, wybor.frm1procentShow_cel);
    globalne.SetWartoscAsString(QLatin1String(KluczKRS1Procent), krs);
    globalne.SetWartoscAsString(QLatin1String(KluczCelu1Procent), cel);
    globalne.SetWartoscAsBoolean(QLatin1String(KluczZgody1Procent), wybor.frm1procentShow_zgoda);
    stan.global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = true;

    // d. Every 1.5% step shows them and writes them into its forms.
    const QString frazaZOdstepem = o.opcje_oppCelFraza + QLatin1Char(' ');
    ListaKrokowKreatora& lista = kreator.Lista();
    for (int i = 0; i < lista.Count(); ++i) {
        KrokKreatora* krok = lista.GetFrame(i);
        // Steps are matched by their exact class name, so only steps of that class itself are
        // filled.
        if (!krok || krok->NazwaKlasy() != QLatin1String(KlasaKroku1Procent))
            continue;
        // A step that is not a QObject gives null, and the setters then change nothing.
        auto* obiekt = dynamic_cast<QObject*>(krok);
        ustawTekst(obiekt, PoleOrganizacji, krs);
        // A goal that starts with the phrase and a space is split for display. For example, phrase
        // X and goal 'X Y' put Y into the goal field and X into the phrase label. Otherwise the
        // whole goal goes into the field and the label is cleared.
        if (!o.opcje_oppCelFraza.isEmpty() && cel.startsWith(frazaZOdstepem)) {
            ustawTekst(obiekt, PoleCelu, cel.mid(frazaZOdstepem.size()));
            ustawTekst(obiekt, EtykietaFrazy, o.opcje_oppCelFraza);
        } else {
            ustawTekst(obiekt, PoleCelu, cel);
            ustawTekst(obiekt, EtykietaFrazy, QString());
        }
        ustawZnacznik(obiekt, PoleZgody, wybor.frm1procentShow_zgoda);
        // The step's own calls run only after its controls hold the new values.
        krok->Save();
        krok->Update();
        krok->Przepisz();
    }

    // e. The forms follow.
    kreator.PrzeliczListeDeklaracji();
    if (kreator.CzyZakladkaDeklaracji())
        kreator.OdswiezPokazanyRaport();
}

} // namespace davevo
