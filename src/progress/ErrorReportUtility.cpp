/*
 * Exposes the utility's bytes, placed in a read-only section by the assembler block, as a start
 * pointer and a byte count taken from the labels around them.
 */
#include "progress/ErrorReportUtility.h"

// The build passes the utility's path; the assembler copies its bytes here.
asm(".pushsection .rodata.kw_error_report_utility, \"a\"\n"
    ".globl kw_error_report_utility_begin\n"
    "kw_error_report_utility_begin:\n"
    ".incbin \"" KW_ERROR_REPORT_UTILITY_FILE "\"\n"
    ".globl kw_error_report_utility_end\n"
    "kw_error_report_utility_end:\n"
    ".popsection\n");

extern "C" const unsigned char kw_error_report_utility_begin[];
extern "C" const unsigned char kw_error_report_utility_end[];

const unsigned char* ErrorReportUtility::data() { return kw_error_report_utility_begin; }

size_t ErrorReportUtility::size() {
  // The end label minus the start label; an empty file gives 0.
  return static_cast<size_t>(kw_error_report_utility_end - kw_error_report_utility_begin);
}
