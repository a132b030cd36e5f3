// Writes the report into the file the user chose, whole or not at all.
#pragma once

#include <QString>
#include <optional>

#include "testflow/test_state.hpp"
#include "ui/report_document.hpp"

namespace yarvo {

// Through QSaveFile: the file appears, or an existing one is replaced, only
// once everything is written. Gives the reason when it fails, in the system's
// words. The text file is UTF-8 with a byte-order mark, so that older
// Notepads take it for UTF-8, and its lines end as the system's do.
std::optional<QString> write_report(const TestState& state, const ReportFile& file);

}  // namespace yarvo
