#pragma once

// "XML e-Deklaracji": a stored document shown as read-only text.

#include "data/wz_forma.h"

#include <QPlainTextEdit>

namespace davevo {

// The picture buttons of a window keep the size of their pictures in layouts.
void UtrwalRozmiaryPrzyciskow(QWidget* okno);

class TfrmMasoweXMLShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmMasoweXMLShow(QWidget* owner = nullptr);
    void UstawTresc(const QString& xml);
    QPlainTextEdit* przegladarka;
};

} // namespace davevo
