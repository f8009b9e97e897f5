/*
 * Holds the global drawing flags and a scope that sets and restores them.
 */
#include "platform/report/print_state.h"

namespace davevo {

bool VXTInPreview = false;
TVXTPrintType VXTCurrentPrintType = ptNormal;

// Old values are saved before being overwritten, so nested scopes restore in reverse order.
DrawingStateScope::DrawingStateScope(bool inPreview, TVXTPrintType printType)
    : m_inPreview(VXTInPreview), m_printType(VXTCurrentPrintType)
{
    VXTInPreview = inPreview;
    VXTCurrentPrintType = printType;
}

DrawingStateScope::~DrawingStateScope()
{
    VXTInPreview = m_inPreview;
    VXTCurrentPrintType = m_printType;
}

} // namespace davevo
