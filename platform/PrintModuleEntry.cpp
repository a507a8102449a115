// The print module's one entry point: korvel-cli finds it by this name (PrintModule.cpp).

#include "platform/PrinterPdf.h"

extern "C" __attribute__((visibility("default"))) const korvel::PdfJobs* korvel_pdf_jobs() {
    return &korvel::PdfPrinter::jobs();
}
