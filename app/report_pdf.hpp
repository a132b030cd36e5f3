// The report as a PDF: A4 pages in the window's font, the heading lines large,
// pages broken between lines, each page numbered.
#pragma once

#include <QIODevice>
#include <QString>

#include "testflow/test_state.hpp"

namespace yarvo {

// Writes the whole document into device, which is open for writing; title
// goes into the document's properties, with the time it was made.
void write_report_pdf(const Report& report, const QString& title, QIODevice& device);

}  // namespace yarvo
