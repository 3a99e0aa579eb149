#include "host/core/logging.h"

namespace host {

Q_LOGGING_CATEGORY(lumoLog, "lumo")

}  // namespace host
