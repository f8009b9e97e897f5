#pragma once

// The number edits of the amount and count combos. Each keeps two values: the
// real value the user typed and the restricted value, the part of it that
// counts after a legal limit. When the real value is larger, the box shows
// the restricted value and writes the real one beside it in grey.

#include <QImage>
#include <QLineEdit>

namespace davevo {

// Where a combo's drop-down opens; also the corner of the extra picture.
enum TVevavuComboControlPosition { cpBottomRight, cpBottomLeft, cpTopRight, cpTopLeft };

// Number text as the amount boxes read it: blanks and no-break spaces are
// dropped, "." and "," both count as the decimal separator (the last one
// typed; earlier ones are taken as grouping). Empty or unreadable text reads 0.
double CzytajLiczbe(const QString& text, bool* ok = nullptr);

// A pasted number made fit for the box: every "." and "," becomes the
// locale's decimal separator and every space and no-break space goes.
QString NormalizujWklejanyTekst(const QString& text, const QLocale& locale);

class RestrictedSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    // The value the box shows (the text as a number, clamped to the limits).
    double ShownValue() const;
    void SetShownValue(double value);
    // An empty text (an amount of 0 while being entered).
    void SetEmpty();

    double RealValueF() const { return FRealValue; }
    void SetRealValueF(double value);
    double RestrictedValueF() const { return FRestrictedValue; }
    void SetRestrictedValueF(double value);

    double MinValueF() const { return FMinValue; }
    void SetMinValueF(double value) { FMinValue = value; }
    double MaxValueF() const { return FMaxValue; }
    void SetMaxValueF(double value) { FMaxValue = value; }
    double IncrementF() const { return FIncrement; }
    void SetIncrementF(double value) { FIncrement = value; }
    double LargeIncrementF() const { return FLargeIncrement; }
    void SetLargeIncrementF(double value) { FLargeIncrement = value; }
    // A value within the limits (none while MaxValue does not exceed MinValue).
    double Clamp(double value) const;

    bool UseThousandsSeparator() const { return FUseThousandsSeparator; }
    void SetUseThousandsSeparator(bool value);

    QImage AdditionalBmp() const { return FAdditionalBmp; }
    void SetAdditionalBmp(const QImage& picture);
    bool AdditionalShow() const { return FAdditionalShow; }
    void SetAdditionalShow(bool value);
    TVevavuComboControlPosition AdditionalPosition() const { return FAdditionalPosition; }
    void SetAdditionalPosition(TVevavuComboControlPosition position);
    // Where the extra picture is drawn.
    QRect AdditionalRect() const;
    bool AllowMouseScroll() const { return FAllowMouseScroll; }
    void SetAllowMouseScroll(bool value) { FAllowMouseScroll = value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool value);
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool value) { FEnterAsTab = value; }

    // The text of a value as the box writes it.
    virtual QString Tekst(double value) const = 0;
    // The grey text of the real value beside a smaller restricted one.
    virtual QString TekstRzeczywisty() const = 0;
    // True when the grey real value is drawn (not focused, not locked, real > restricted).
    bool PokazujeRzeczywista() const;

    void Step(double amount);

Q_SIGNALS:
    // Alt+Down: the combo toggles its drop-down.
    void AltDown();

protected:
    RestrictedSpinEdit(bool integer, QWidget* parent);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Whether the character may be typed.
    virtual bool Przyjmij(QChar c) const;
    // Pastes text (the float box normalises it first).
    virtual void Wklej(const QString& text);

    void OdswiezTekst();

    double FRealValue = 0;
    double FRestrictedValue = 0;
    double FMinValue = 0;
    double FMaxValue = 0;
    double FIncrement = 1;
    double FLargeIncrement = 10;
    bool FUseThousandsSeparator = true;
    QImage FAdditionalBmp;
    bool FAdditionalShow = false;
    TVevavuComboControlPosition FAdditionalPosition = cpBottomRight;
    bool FAllowMouseScroll = false;
    bool FLocked = false;
    bool FEnterAsTab = false;
    bool FInteger;
};

class TVevavuSCFloatSpinEdit : public RestrictedSpinEdit {
    Q_OBJECT
public:
    explicit TVevavuSCFloatSpinEdit(QWidget* parent = nullptr);

    double RealValue() const { return FRealValue; }
    void SetRealValue(double value) { SetRealValueF(value); }
    double RestrictedValue() const { return FRestrictedValue; }
    void SetRestrictedValue(double value) { SetRestrictedValueF(value); }
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int places);

    QString Tekst(double value) const override;
    QString TekstRzeczywisty() const override;
    void Wklej(const QString& text) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool Przyjmij(QChar c) const override;

private:
    int FDecimalPlaces = -1;
};

class TVevavuSCIntSpinEdit : public RestrictedSpinEdit {
    Q_OBJECT
public:
    explicit TVevavuSCIntSpinEdit(QWidget* parent = nullptr);

    int RealValue() const { return int(FRealValue); }
    void SetRealValue(int value) { SetRealValueF(value); }
    int RestrictedValue() const { return int(FRestrictedValue); }
    void SetRestrictedValue(int value) { SetRestrictedValueF(value); }

    QString Tekst(double value) const override;
    QString TekstRzeczywisty() const override;

protected:
    bool Przyjmij(QChar c) const override;
};

} // namespace davevo
