#pragma once

// TfrmDrukDeklaracja: the print dialog of the declarations of a set. Fewer
// options than the base, margins remembered after every print or preview, a
// PDF button, and the declaration-name label printed even with "Tylko dane".

#include "shell/printing/wz_druk.h"

namespace davevo {

class TfrmDrukDeklaracja : public TwzDruk {
    Q_OBJECT
public:
    explicit TfrmDrukDeklaracja(QWidget* AOwner = nullptr);

    void actDrukExecute();
    void actPodgladExecute();
    void sctPDFExecute();

    TVevavuButton* btnPDF = nullptr;
    QAction* sctPDF = nullptr;

protected:
    void PoTypieWydruku2(TVXTReport& raport) override;
};

} // namespace davevo
