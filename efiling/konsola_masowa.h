#pragma once

// The console of the bulk windows: coloured lines telling what a batch does,
// row by row, and the log file that keeps the lines worth keeping.
//
// A line goes to an `OdbiorcaKonsoli`: the window's text box (`TRichKonsola`),
// the tool's standard output, or a test's list. `Konsola` joins a receiver
// with a `LogKonsoli`, so a batch that runs with or without windows writes
// its lines the same way:
//
//     TRichKonsola* richKonsola = new TRichKonsola(panel);           // a widget
//     Konsola konsola(*richKonsola, LogKonsoli("edekSendLogFile.ini", "net"));
//     konsola.DopiszDoKonsoli("USUWANIE:", LiniaStartu);             // console only
//     konsola.DopiszDoKonsoliILogu("Błąd ...", LiniaBledu,
//                                  "pobierzUpo_" + LosowyNumerAkcji()); // console and log

#include <QDateTime>
#include <QString>
#include <QTextEdit>

#include <memory>
#include <vector>

namespace davevo {

// Kinds of console lines (their colour and font height in the text box).
enum RodzajLiniiKonsoli : int {
    LiniaSukcesu = 0, // green, 10 points: a step succeeded
    LiniaStartu = 1,  // blue, 12 points: an action starts on a row
    LiniaBledu = 2,   // red, 10 points: a failure
    LiniaZwykla = 3,  // the box's own colour, 10 points: gateway texts and notes
};

// Where console lines go.
class OdbiorcaKonsoli {
public:
    virtual ~OdbiorcaKonsoli() = default;
    virtual void DopiszDoKonsoli(const QString& linia, int rodzaj) = 0;
};

// One line as a receiver got it (the tool prints these, tests compare them).
struct LiniaKonsoli {
    int rodzaj = LiniaZwykla;
    QString tekst;
    bool operator==(const LiniaKonsoli&) const = default;
};

// A receiver that keeps the lines in order (tests, the tool).
class ListaLiniiKonsoli : public OdbiorcaKonsoli {
public:
    void DopiszDoKonsoli(const QString& linia, int rodzaj) override { linie.push_back({rodzaj, linia}); }
    std::vector<LiniaKonsoli> linie;
};

// The log file of a bulk window: a plain INI file in the program folder with
// one section; one entry per logged line, its key the local time (minutes)
// and the action key, its value the line. A later entry with the same key
// replaces the earlier one.
//
// A batch logs thousands of lines: the log keeps the text it last wrote and
// adds a new entry to the end of the file, so long as nobody else changed
// the file since (then it reads the file afresh and writes it whole).
class LogKonsoli {
public:
    // `nazwaPliku` inside the program folder ("edekSendLogFile.ini"); `sekcja` ("net").
    LogKonsoli(QString nazwaPliku, QString sekcja);

    QString sciezka() const;
    const QString& sekcja() const { return sekcja_; }

    // Writes the entry at once; the time comes from the program's clock.
    // Throws IniError when the file cannot be written.
    void ZapiszWpisLogu(const QString& kluczAkcji, const QString& linia) const;

    // "yyyy-mm-dd hh:nn#<kluczAkcji>" ("2026-03-05 10:15#pobierzUpo_123").
    static QString KluczWpisu(const QDateTime& czas, const QString& kluczAkcji);

private:
    struct Pamiec;

    QString nazwaPliku_;
    QString sekcja_;
    // Shared by the copies (a console keeps its own copy of the log).
    std::shared_ptr<Pamiec> pamiec_;
};

// A random action number "0" to "9999", appended to an action's tag to make
// its log key.
QString LosowyNumerAkcji();

// A receiver with its log.
class Konsola {
public:
    Konsola(OdbiorcaKonsoli& odbiorca, LogKonsoli log) : odbiorca_(&odbiorca), log_(std::move(log)) {}

    void DopiszDoKonsoli(const QString& linia, int rodzaj) { odbiorca_->DopiszDoKonsoli(linia, rodzaj); }
    void DopiszDoKonsoliILogu(const QString& linia, int rodzaj, const QString& kluczAkcji)
    {
        DopiszDoKonsoli(linia, rodzaj);
        log_.ZapiszWpisLogu(kluczAkcji, linia);
    }

    const LogKonsoli& log() const { return log_; }
    OdbiorcaKonsoli& odbiorca() const { return *odbiorca_; }

private:
    OdbiorcaKonsoli* odbiorca_;
    LogKonsoli log_;
};

// The console text box ("richKonsola"): read-only rich text with a vertical
// scroll bar. Each line takes its kind's colour and height, the box takes
// the focus and pending window events run, so the window repaints during a
// batch. `dopisano` tells the owner a line came (the bulk e-filing window
// expands its console panel then).
class TRichKonsola : public QTextEdit, public OdbiorcaKonsoli {
    Q_OBJECT
public:
    explicit TRichKonsola(QWidget* parent = nullptr);

    void DopiszDoKonsoli(const QString& linia, int rodzaj) override;

    // The lines so far, with their kinds (read back from the text's formats).
    std::vector<LiniaKonsoli> linie() const;

    static QColor KolorRodzaju(int rodzaj, const QColor& domyslny);
    static int WysokoscRodzaju(int rodzaj);

Q_SIGNALS:
    void dopisano();
};

} // namespace davevo
