/*
 * Loads the interface library with dlopen and fills the function table by looking up each
 * function's symbol with dlsym. Any failure raises X_Exception through raiseCheckFailure, with a
 * message naming the library path and, for a lookup, the missing symbol.
 */
#include "mq/mqi_library.h"

#include <dlfcn.h>

#include "base/x_exception.h"

namespace {

template <typename Function>
void resolve(void* handle, const std::string& path, const char* name, Function& function) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    raiseCheckFailure("Error - the MQ interface library " + path + " does not provide " + name);
  }
  // The symbol's address is cast to the table's pointer type; its signature is not checked.
  function = reinterpret_cast<Function>(symbol);
}

}  // namespace

std::unique_ptr<MqiLibrary> MqiLibrary::load(const std::string& path) {
  // RTLD_LOCAL keeps the library's own symbols (SQLite, say) from meeting
  // those of anything else loaded into the process.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror can return null, hence the fallback text.
    const char* reason = dlerror();
    raiseCheckFailure("Error - cannot load the MQ interface library " + path + ": " +
                      (reason != nullptr ? reason : "unknown reason"));
  }
  std::unique_ptr<MqiLibrary> library(new MqiLibrary());
  MqiFunctions& f = library->functions_;
  resolve(handle, path, "MQCONN", f.conn);
  resolve(handle, path, "MQCONNX", f.connx);
  resolve(handle, path, "MQDISC", f.disc);
  resolve(handle, path, "MQOPEN", f.open);
  resolve(handle, path, "MQCLOSE", f.close);
  resolve(handle, path, "MQGET", f.get);
  resolve(handle, path, "MQPUT", f.put);
  resolve(handle, path, "MQCMIT", f.cmit);
  resolve(handle, path, "MQBACK", f.back);
  resolve(handle, path, "MQINQ", f.inq);
  return library;
}
