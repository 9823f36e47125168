// Must not compile as part of geometry: geometry links no shell.
#include "shell/Reports.hpp"
