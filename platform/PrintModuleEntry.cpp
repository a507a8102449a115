// The print module's one entry point: korvel-cli finds it by this name (PrintModule.cpp).

#include "platform/PrinterPdf.h"

// Typed as the loader calls it, which then knows it for the PdfJobs it is.
extern "C" __attribute__((visibility("default"))) const void* korvel_pdf_jobs() {
    return &korvel::PdfPrinter::jobs();
}
