// draw-artwork RESOURCES_DIR
// Draws the program's pictures with the toolkit's own text and shapes and
// writes them as PNG under RESOURCES_DIR (the source tree's Resources/):
// the About picture, the welcome banner, the preview's mode notices, the
// project templates' thumbnails and the empty style sheet editor's picture.
// Needs a display; the pictures are committed.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace
{
const wxColour kNavy(0x1f, 0x3a, 0x5f);
const wxColour kBlue(0x2a, 0x5d, 0x8f);
const wxColour kSky(0x6f, 0xa8, 0xdc);
const wxColour kThread(0xe8, 0xa3, 0x3d);

using Painter = std::function<void(wxGraphicsContext&, int, int)>;

bool Draw(const std::string& sPath, int iWidth, int iHeight, const Painter& paint)
{
    wxBitmap bitmap(iWidth, iHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> pGc(wxGraphicsContext::Create(dc));
        if (!pGc)
            return false;
        pGc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        paint(*pGc, iWidth, iHeight);
    }
    if (!bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(sPath), wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", sPath.c_str());
        return false;
    }
    std::printf("  %s\n", sPath.c_str());
    return true;
}

wxFont Font(double dPixels, bool bBold = false)
{
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold(bBold));
    font.SetFractionalPointSize(dPixels * 72.0 / 96.0);
    return font;
}

void Text(wxGraphicsContext& gc, const wxString& text, double dX, double dY, const wxFont& font, const wxColour& colour)
{
    gc.SetFont(font, colour);
    gc.DrawText(text, dX, dY);
}

// A patch of plain weave on a dark ground: warp threads down, weft threads
// across, each passing over and under in turn, with gaps between them.
void Weave(wxGraphicsContext& gc, double dX, double dY, double dWidth, double dHeight, double dStep,
           const wxColour& ground, const wxColour& warp, const wxColour& weft)
{
    gc.Clip(dX, dY, dWidth, dHeight);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ground));
    gc.DrawRectangle(dX, dY, dWidth, dHeight);
    const double dThread = dStep * 0.62, dInset = (dStep - dThread) / 2;
    const int iColumns = static_cast<int>(dWidth / dStep) + 1;
    const int iRows = static_cast<int>(dHeight / dStep) + 1;
    // The threads underneath first, then the ones on top, each with a shade
    // at the ends where it dives under its neighbours.
    for (int iPass = 0; iPass < 2; ++iPass)
        for (int iRow = 0; iRow < iRows; ++iRow)
            for (int iColumn = 0; iColumn < iColumns; ++iColumn)
            {
                const bool bWarp = ((iRow + iColumn) % 2 == 0) == (iPass == 1);
                const double dCx = dX + iColumn * dStep, dCy = dY + iRow * dStep;
                const double dLeft = bWarp ? dCx + dInset : dCx - dInset;
                const double dTop = bWarp ? dCy - dInset : dCy + dInset;
                const double dW = bWarp ? dThread : dStep + 2 * dInset;
                const double dH = bWarp ? dStep + 2 * dInset : dThread;
                const wxColour& colour = bWarp ? warp : weft;
                if (iPass == 1)
                {
                    wxGraphicsGradientStops stops(colour.ChangeLightness(70), colour.ChangeLightness(70));
                    stops.Add(colour, 0.3);
                    stops.Add(colour.ChangeLightness(115), 0.5);
                    stops.Add(colour, 0.7);
                    gc.SetBrush(gc.CreateLinearGradientBrush(dLeft, dTop, bWarp ? dLeft : dLeft + dW,
                                                             bWarp ? dTop + dH : dTop, stops));
                }
                else
                    gc.SetBrush(wxBrush(colour.ChangeLightness(70)));
                gc.DrawRoundedRectangle(dLeft, dTop, dW, dH, dThread / 3);
            }
    gc.ResetClip();
}

void VerticalGradient(wxGraphicsContext& gc, double dX, double dY, double dWidth, double dHeight, const wxColour& top,
                      const wxColour& bottom)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateLinearGradientBrush(dX, dY, dX, dY + dHeight, top, bottom));
    gc.DrawRectangle(dX, dY, dWidth, dHeight);
}

// The About picture: the version line is drawn over it at 186 from the left,
// its top 65 from the picture's top, so the name sits above that line.
void About(wxGraphicsContext& gc, int iWidth, int iHeight)
{
    VerticalGradient(gc, 0, 0, iWidth, iHeight, wxColour(0xfb, 0xfc, 0xfe), wxColour(0xdf, 0xe7, 0xf1));
    Weave(gc, 0, 0, 164, iHeight, 16, kNavy, kSky, kThread);
    gc.SetBrush(wxBrush(kThread));
    gc.DrawRectangle(164, 0, 4, iHeight);
    Text(gc, "Loomwright", 184, 20, Font(34, true), kNavy);
    Text(gc, "A code editor for web sites", 186, 96, Font(14), wxColour(0x44, 0x4c, 0x56));
    Text(gc, "Write the page, see it as you type,", 186, 132, Font(12), wxColour(0x5a, 0x63, 0x6e));
    Text(gc, "publish it to your server.", 186, 150, Font(12), wxColour(0x5a, 0x63, 0x6e));
}

// The welcome window's banner across its top.
void Welcome(wxGraphicsContext& gc, int iWidth, int iHeight)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, iWidth, 0, kNavy, kBlue));
    gc.DrawRectangle(0, 0, iWidth, iHeight);
    Weave(gc, 0, 0, 110, iHeight, 12, wxColour(0x16, 0x2b, 0x47), kSky, kThread);
    gc.SetBrush(wxBrush(kThread));
    gc.DrawRectangle(110, 0, 3, iHeight);
    Text(gc, "Welcome to Loomwright", 134, 24, Font(28, true), *wxWHITE);
    Text(gc, "Start a project: choose one of the ways below.", 136, 68, Font(14), wxColour(0xd6, 0xe6, 0xf5));
}

// The notice the preview shows for a moment when its mode changes: the
// mode's name on a dark plate, with the colour of the mode's button.
Painter ModeNotice(const wxString& mode, const wxString& hint, const wxColour& accent)
{
    return [=](wxGraphicsContext& gc, int iWidth, int iHeight) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(0x26, 0x28, 0x2c)));
        gc.DrawRectangle(0, 0, iWidth, iHeight);
        gc.SetBrush(wxBrush(accent));
        gc.DrawRectangle(0, 0, 6, iHeight);
        Text(gc, mode, 22, 8, Font(19, true), *wxWHITE);
        Text(gc, hint, 22, 36, Font(11), wxColour(0xc8, 0xcc, 0xd2));
    };
}

// A small browser window around a page: a title bar with the page's title,
// and the page's area, which the painter fills.
void Browser(wxGraphicsContext& gc, int iWidth, int iHeight, const wxString& title, const wxColour& page,
             const std::function<void(double, double, double, double)>& paintPage)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(0xe9, 0xec, 0xf0)));
    gc.DrawRectangle(0, 0, iWidth, iHeight);
    const double dBar = 22;
    gc.SetBrush(wxBrush(wxColour(0xd3, 0xd8, 0xde)));
    gc.DrawRectangle(0, 0, iWidth, dBar);
    const wxColour dots[] = {wxColour(0xe0, 0x6c, 0x5f), wxColour(0xe8, 0xb9, 0x4a), wxColour(0x6c, 0xba, 0x5a)};
    for (int i = 0; i < 3; ++i)
    {
        gc.SetBrush(wxBrush(dots[i]));
        gc.DrawEllipse(8 + i * 12, 7, 8, 8);
    }
    gc.SetBrush(wxBrush(wxColour(0xf6, 0xf7, 0xf9)));
    gc.DrawRoundedRectangle(48, 4, iWidth - 56, dBar - 6, 3);
    Text(gc, title, 54, 6, Font(10), wxColour(0x33, 0x33, 0x33));
    gc.SetBrush(wxBrush(page));
    gc.SetPen(wxPen(wxColour(0xb8, 0xbf, 0xc8)));
    gc.DrawRectangle(0, dBar, iWidth - 1, iHeight - dBar - 1);
    gc.Clip(1, dBar + 1, iWidth - 2, iHeight - dBar - 2);
    paintPage(1, dBar + 1, iWidth - 2, iHeight - dBar - 2);
    gc.ResetClip();
}

// "Empty Project": its page is an empty document titled "Untitled".
void EmptyProject(wxGraphicsContext& gc, int iWidth, int iHeight)
{
    Browser(gc, iWidth, iHeight, "Untitled", *wxWHITE, [&](double dX, double dY, double, double) {
        gc.SetPen(wxPen(wxColour(0x22, 0x22, 0x22)));
        gc.StrokeLine(dX + 9, dY + 9, dX + 9, dY + 23);
    });
}

// "Sample Project": its heading, logo and paragraph in the colours of its
// style sheet.
void SampleProject(wxGraphicsContext& gc, int iWidth, int iHeight, const wxImage& logo)
{
    Browser(gc, iWidth, iHeight, "Sample Project", wxColour(0xfa, 0xfa, 0xfa),
            [&](double dX, double dY, double dWidth, double) {
                Text(gc, "Sample Project", dX + 12, dY + 10, Font(19, true), kBlue);
                if (logo.IsOk())
                    gc.DrawBitmap(wxBitmap(logo.Scale(40, 40, wxIMAGE_QUALITY_HIGH)), dX + 12, dY + 44, 40, 40);
                const wxFont body = Font(10);
                const wxColour ink(0x22, 0x22, 0x22);
                Text(gc, "Edit this page and its style", dX + 12, dY + 92, body, ink);
                Text(gc, "sheet to start your site.", dX + 12, dY + 106, body, ink);
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.SetBrush(wxBrush(wxColour(0xdd, 0xe2, 0xe8)));
                gc.DrawRectangle(dX + 62, dY + 50, dWidth - 76, 7);
                gc.DrawRectangle(dX + 62, dY + 63, dWidth - 96, 7);
            });
}

// A template without a picture of its own: a page in outline.
void DefaultProject(wxGraphicsContext& gc, int iWidth, int iHeight)
{
    Browser(gc, iWidth, iHeight, "index.html", *wxWHITE, [&](double dX, double dY, double dWidth, double) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(0xc7, 0xd6, 0xe6)));
        gc.DrawRectangle(dX + 12, dY + 12, dWidth * 0.55, 12);
        gc.SetBrush(wxBrush(wxColour(0xe1, 0xe5, 0xea)));
        for (int i = 0; i < 6; ++i)
            gc.DrawRectangle(dX + 12, dY + 36 + i * 13, (dWidth - 24) * (i % 3 == 2 ? 0.6 : 1.0), 6);
    });
}

// The empty style sheet editor: a pale pair of braces round a few rules.
void EmptyStyleSheet(wxGraphicsContext& gc, int iWidth, int iHeight)
{
    const wxColour ink(0xc9, 0xd0, 0xd8);
    const wxFont braces = Font(iHeight * 0.8);
    double dBraceWidth = 0, dBraceHeight = 0;
    gc.SetFont(braces, ink);
    gc.GetTextExtent("{", &dBraceWidth, &dBraceHeight);
    const double dTop = (iHeight - dBraceHeight) / 2;
    Text(gc, "{", 0, dTop, braces, ink);
    Text(gc, "}", iWidth - dBraceWidth, dTop, braces, ink);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(0xdf, 0xe4, 0xe9)));
    const double dLeft = dBraceWidth + 8, dRight = iWidth - dBraceWidth - 8;
    const double adShares[] = {0.75, 1.0, 0.55, 0.85};
    for (int i = 0; i < 4; ++i)
        gc.DrawRoundedRectangle(dLeft, iHeight * 0.3 + i * iHeight * 0.12, (dRight - dLeft) * adShares[i], iHeight * 0.06, 2);
}

class DrawArtwork : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc != 2)
        {
            std::fprintf(stderr, "usage: draw-artwork RESOURCES_DIR\n");
            m_iStatus = 2;
            return true;
        }
        wxInitAllImageHandlers();
        const std::string sRoot = std::string(argv[1].utf8_str()) + "/";
        const std::string sThumbs = sRoot + "templates/projectthumbnails/";
        wxImage logo(wxString::FromUTF8(sRoot + "templates/examplefiles/Sample Project/images/logo.png"));
        const Painter sample = [&](wxGraphicsContext& gc, int iW, int iH) { SampleProject(gc, iW, iH, logo); };
        const bool bDone = Draw(sRoot + "images/about.png", 500, 300, About) &&
                           Draw(sRoot + "images/Welcome.png", 560, 110, Welcome) &&
                           Draw(sRoot + "images/hud_edition_mode.png", 300, 60,
                                ModeNotice("Edit mode", "The page follows the code as you type", kThread)) &&
                           Draw(sRoot + "images/hud_inspector_mode.png", 300, 60,
                                ModeNotice("Browse mode", "Links and scripts work as in a browser", kSky)) &&
                           Draw(sThumbs + "EmptyProjectThumbnail.png", 200, 150, EmptyProject) &&
                           Draw(sThumbs + "SampleProjectThumbnail.png", 200, 150, sample) &&
                           Draw(sThumbs + "DefaultProjectThumbnail.png", 200, 150, DefaultProject) &&
                           Draw(sRoot + "images/css_background.png", 120, 80, EmptyStyleSheet);
        m_iStatus = bDone ? 0 : 1;
        return true;
    }

    // Nothing to wait for: the pictures are drawn once the toolkit is up.
    int OnRun() override { return m_iStatus; }

private:
    int m_iStatus = 1;
};
} // namespace

wxIMPLEMENT_APP(DrawArtwork);
