#pragma once

// The cost statements on the frame of the taxpayer's own forms: PIT-CSR
// (costs in sport, culture and education) with its estate variant
// PIT-CSRS, and PIT-RB (costs of robotisation) with PIT-RBS. The report's
// printed name tells the variant.

#include "edeclaration/formularze_podatnika_xml.h"

namespace davevo {

class TPit_CSR_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

class TPit_RB_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

} // namespace davevo
