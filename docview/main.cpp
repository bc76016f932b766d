// One source, two programs: the build defines DOCVIEW_HELP for helpview (HELP4.OVL) and
// nothing for readview (README4.OVL).
#include "docview/document_viewer.h"

namespace {
#ifdef DOCVIEW_HELP
constexpr const docview::DocumentTexts& texts = docview::helpTexts;
#else
constexpr const docview::DocumentTexts& texts = docview::readmeTexts;
#endif
} // namespace

int main() {
    return pc::runOnTerminal(pc::smallProgramCursorLeft, [](pc::Machine& machine) {
        docview::runDocumentViewer(machine, texts);
    });
}
