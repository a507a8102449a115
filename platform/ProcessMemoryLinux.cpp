/*
 * Copies the current (VmRSS) and peak (VmHWM) resident memory lines unchanged from the kernel's
 * status file for this process, or returns nothing if it cannot be opened.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>
#include <cstring>

namespace korvel {

std::string processMemoryReport() {
    std::string report;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return report;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0 || std::strncmp(line, "VmHWM:", 6) == 0) {
            report += line;
        }
    }
    std::fclose(status);
    return report;
}

}  // namespace korvel
