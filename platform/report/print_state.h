#pragma once

// The two program-wide drawing values every form cell reads while it draws:
// whether a prepared form is being previewed or exported, and the print type
// of the preview, print or export under way.

namespace davevo {

// Full colour; without background colours; values only (labels, frames and
// every object that is not a cell left out).
enum TVXTPrintType { ptNormal, ptEconomic, ptValues };

extern bool VXTInPreview;
extern TVXTPrintType VXTCurrentPrintType;

// Sets both values for a preview, print or export and puts the previous
// ones back when it ends, by return or by exception.
class DrawingStateScope {
public:
    DrawingStateScope(bool inPreview, TVXTPrintType printType);
    ~DrawingStateScope();
    DrawingStateScope(const DrawingStateScope&) = delete;
    DrawingStateScope& operator=(const DrawingStateScope&) = delete;

private:
    bool m_inPreview;
    TVXTPrintType m_printType;
};

} // namespace davevo
