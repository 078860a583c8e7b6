#pragma once
// The frame of every output run: the new document it composes in, the page
// footers, and the tail that prints the document and/or writes it as a
// drawing file that the desktop opens.
#include <cstdint>
#include <memory>
#include <string>

class WDessin;

inline constexpr const char* kNoteFileName = "Temp_NC.PLDX";
inline constexpr const char* kSheetFileName = "Temp_Dessin.PLDX";
inline constexpr const char* kFooterTitle = "Tervane B.A.";

// A new, empty document on a copy of the shared page setup, held as the
// current one in Module1().FDessin (the previous one is dropped).
WDessin& newOutputDocument();

// The width of the footer title in Helvetica at the default text size of an
// off-screen picture, which places the note footer.
double footerTitleWidth();

// The note footer's x: the title's centre 10 points inside the printable
// width W, rounded to a whole point, less half the title width w (rounded).
double noteFooterX(std::int64_t W, double w);

// The footers, "Tervane B.A." in Helvetica 9: the note's left-justified at
// noteFooterX, 21 points above the printable height H; the one-footing
// sheet's right-justified 10 points inside W, 22 points above H; the
// condensed sheet's right-justified at a fixed point. Each becomes the
// document's page footer, repeated on every sheet of a print that needs
// several.
void addNoteFooter(WDessin& document, std::int64_t W, std::int64_t H, double titleWidth);
void addSheetFooter(WDessin& document, std::int64_t W, std::int64_t H);
void addCondensedFooter(WDessin& document);

// Prints the document when asked, then writes it as `fileName` in the
// Plandrex folder, with the document's own page setup, and has it opened
// when asked; printing always first. When the desktop has no application
// that opens the file, or the file could not be written, the document shows
// in the preview window of its file name; so it does, later, when handing
// the file over to the application fails, reportHandOverFailure saying why.
void outputTail(std::shared_ptr<WDessin> document, const std::string& fileName, bool screen, bool printer);

// Says on the standard error, in one line, that the desktop's application
// did not open `fileName`, the reason, and that the preview shows it.
void reportHandOverFailure(const std::string& fileName, const std::string& reason);
