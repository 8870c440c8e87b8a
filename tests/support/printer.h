// A printer for tests that need one: a fresh Wine prefix has none. A Wine
// PostScript printer whose port is a file gives a real printer context with
// no extra package. Installed once per prefix, made the default, and kept.
// Link winspool.
#ifndef KT_TEST_PRINTER_H
#define KT_TEST_PRINTER_H

#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <winspool.h>

#include <string>

// Later runs find the printer by this name, so it is installed only once per prefix.
const char kTestPrinterName[] = "kt test printer";
// Used as the port, so print output goes to this file.
const char kTestPrinterPort[] = "C:\\kt-test-printout.ps";

inline bool InstallTestPrinter() {
    HANDLE existing = NULL;
    PRINTER_DEFAULTSA access = {NULL, NULL, PRINTER_ACCESS_USE};
    // Opening with use access only tests whether the printer exists; an existing one is simply
    // made the default again.
    if (OpenPrinterA((LPSTR)kTestPrinterName, &existing, &access)) {
        ClosePrinter(existing);
        return SetDefaultPrinterA(kTestPrinterName) != 0;
    }
    char folder[MAX_PATH];
    DWORD needed = 0;
    // The PPD is written into the spooler's driver folder for this environment, and a failed
    // lookup ends the install with false.
    if (!GetPrinterDriverDirectoryA(NULL, (LPSTR) "Windows NT x86", 1, (LPBYTE)folder, sizeof folder, &needed))
        return false;
    std::string ppd = std::string(folder) + "\\KTTEST.PPD";
    FILE *file = fopen(ppd.c_str(), "wb");
    if (!file) return false;
    // The PPD is written only when the printer is missing, and its text goes to the file as it
    // stands.
    fputs("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"KTTEST.PPD\"\n"
          "*Manufacturer: \"kt\"\n*Product: \"(kt test)\"\n*PSVersion: \"(3010.000) 0\"\n"
          "*ModelName: \"kt test\"\n*NickName: \"kt test\"\n*ColorDevice: False\n"
          "*DefaultColorSpace: Gray\n*LanguageLevel: \"3\"\n*TTRasterizer: Type42\n"
          "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
          "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
          "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n"
          "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
          "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 18 577 824\"\n"
          "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n",
          file);
    fclose(file);
    DRIVER_INFO_3A driver;
    memset(&driver, 0, sizeof driver);
    // A version-3 driver entry that uses the platform's PostScript driver as both driver and
    // config file, with the PPD just written as its data file.
    driver.cVersion = 3;
    driver.pName = (LPSTR) "kt test driver";
    driver.pEnvironment = (LPSTR) "Windows NT x86";
    driver.pDriverPath = (LPSTR) "wineps.drv";
    driver.pDataFile = (LPSTR)ppd.c_str();
    driver.pConfigFile = (LPSTR) "wineps.drv";
    // A driver left installed by an earlier run is accepted.
    if (!AddPrinterDriverA(NULL, 3, (LPBYTE)&driver) && GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return false;
    PRINTER_INFO_2A printer;
    memset(&printer, 0, sizeof printer);
    printer.pPrinterName = (LPSTR)kTestPrinterName;
    printer.pPortName = (LPSTR)kTestPrinterPort;
    printer.pDriverName = (LPSTR) "kt test driver";
    printer.pPrintProcessor = (LPSTR) "winprint";
    // RAW data through the winprint processor passes the driver's output to the port as it is.
    printer.pDatatype = (LPSTR) "RAW";
    HANDLE added = AddPrinterA(NULL, 2, (LPBYTE)&printer);
    if (!added) return false;
    ClosePrinter(added);
    // Returns true only once the printer exists and has been made the default.
    return SetDefaultPrinterA(kTestPrinterName) != 0;
}

#endif
