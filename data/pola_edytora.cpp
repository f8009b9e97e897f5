#include "data/pola_edytora.h"

#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"

#include <QKeyEvent>

namespace davevo {

namespace {

class FiltrZnakow : public QObject {
public:
    FiltrZnakow(QObject* parent, std::function<bool(QChar)> dozwolony)
        : QObject(parent), dozwolony_(std::move(dozwolony))
    {
    }

protected:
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
    for (int i = 1; i <= 31; ++i)
        d->addItem(QString::number(i));
    for (int i = 1; i <= 12; ++i)
        m->addItem(QString::number(i));
    for (int rok = RokPodatkowy; rok >= 1911; --rok)
        r->addItem(QString::number(rok));
    d->lineEdit()->setMaxLength(2);
    m->lineEdit()->setMaxLength(2);
    r->lineEdit()->setMaxLength(4);
    for (QComboBox* c : {d, m, r})
        FiltrujKlawisze(c, [](QChar z) { return ZnakCyfra(z); });
}

void UstawPolaDaty(QComboBox* d, QComboBox* m, QComboBox* r, const QDate& data)
{
    const bool jest = data.isValid() && data != QDate(1899, 12, 30);
    const std::pair<QComboBox*, int> czesci[] = {{r, data.year()}, {m, data.month()}, {d, data.day()}};
    for (const auto& [c, wartosc] : czesci) {
        c->setCurrentIndex(jest ? c->findText(QString::number(wartosc)) : -1);
        if (c->currentIndex() < 0 && c->isEditable())
            c->setEditText(QString());
    }
}

QDate DataZPolDaty(const QComboBox* d, const QComboBox* m, const QComboBox* r)
{
    const QDate data(r->currentText().trimmed().toInt(), m->currentText().trimmed().toInt(),
                     d->currentText().trimmed().toInt());
    return data.isValid() ? data : QDate(1899, 12, 30);
}

void DataZPeselDoPol(const QString& pesel, QComboBox* d, QComboBox* m, QComboBox* r)
{
    if (SprawdzPESEL(pesel) != 0)
        return;
    QString dzien, miesiac, rok;
    DataUrodzeniaZPesel(pesel, dzien, miesiac, rok);
    if (rok.isEmpty())
        return;
    d->setEditText(dzien);
    m->setEditText(miesiac);
    r->setEditText(rok);
}

bool KlawiszEdytora(TwzEdytor& edytor, QKeyEvent* event)
{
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
    return false;
}

bool PytaniePoprawic(const QString& tekst, QWidget* pole)
{
    if (PytanieDwaPrzyciski(tekst, QStringLiteral("Poprawię"), QStringLiteral("Zapisz jak jest"), 1)) {
        if (pole)
            pole->setFocus();
        return false;
    }
    return true;
}

void KolorWylaczonychPol(QWidget* okno)
{
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            QPalette pal = w->palette();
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
