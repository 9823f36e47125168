// Must not compile: an add-on source sees the SDK surface only, not the headless host.
#include "HeadlessHost.hpp"
