// A desktop module whose version entry gives MODULE_VERSION; installing it does nothing.
extern "C" {

const char* lumivane_desktop_version() { return MODULE_VERSION; }
bool lumivane_desktop_install(int, void (*)()) { return true; }
void lumivane_desktop_uninstall() {}

}  // extern "C"
