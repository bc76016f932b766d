// One source, two programs: the build defines DOCVIEW_HELP for helpview (HELP4.OVL) and
// nothing for readview (README4.OVL).
#include "docview/document_viewer.h"
#include "version/version_option.h"

namespace {
#ifdef DOCVIEW_HELP
constexpr const docview::DocumentTexts& texts = docview::helpTexts;
constexpr const char* programName = "helpview";
#else
constexpr const docview::DocumentTexts& texts = docview::readmeTexts;
constexpr const char* programName = "readview";
#endif
} // namespace

int main(int argc, char** argv) {
    if (auto status = suite::answerVersionOption(argc, argv, programName)) return *status;
    return pc::runOnTerminal(pc::smallProgramCursorLeft, [](pc::Machine& machine) {
        docview::runDocumentViewer(machine, texts);
    });
}
