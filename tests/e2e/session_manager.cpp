// SPDX-License-Identifier: MIT
// A minimal X session manager for the end-to-end tests: it speaks XSMP on one local ICE socket,
// registers clients, and ends the session on a signal, logging each step on its standard output.
// SIGUSR1 logs out as a desktop's logout does; SIGUSR2 shuts down without a save, with Die at
// once.
//
//   horalix_session_manager SOCKET_PATH
//
// The first line is "SESSION_MANAGER=<address>", for the clients' environment. A logout asks
// every client to save both its state and its data before a shutdown, with any interaction
// allowed, grants the interactions asked for, and sends Die to a client once it has saved. The
// manager ends when the last client has gone after either end.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kErrorLength = 256;

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

struct Client {
  SmsConn sms = nullptr;
  std::string id;
  bool saving = false;
  // The save in progress is the logout's: Die follows it.
  bool savingToEnd = false;
};

struct Manager {
  std::map<IceConn, Client> clients;
  // The connections ICE has open, by their descriptors: ones still in their ICE handshake too.
  std::map<int, IceConn> connections;
  bool loggingOut = false;
  bool logoutPending = false;
};

Manager gManager;
// The signals' requests, as the signal numbers, for the loop.
int gRequestPipe[2] = {-1, -1};

void OnEndSignal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(gRequestPipe[1], &byte, 1);
}

Client* ClientOf(SmsConn sms) {
  auto it = gManager.clients.find(SmsGetIceConnection(sms));
  return it == gManager.clients.end() ? nullptr : &it->second;
}

const char* Name(const Client* client) {
  return client && !client->id.empty() ? client->id.c_str() : "an unregistered client";
}

void SendLogout(Client& client) {
  client.saving = true;
  client.savingToEnd = true;
  SmsSaveYourself(client.sms, SmSaveBoth, True, SmInteractStyleAny, False);
  Log("save-yourself sent to %s: save both, shutdown, interact any, not fast", Name(&client));
}

void ShutDownWithoutSaving() {
  gManager.loggingOut = true;
  gManager.logoutPending = false;
  for (auto& [ice, client] : gManager.clients) {
    SmsDie(client.sms);
    Log("die sent to %s, without a save", Name(&client));
  }
}

void Logout() {
  gManager.loggingOut = true;
  gManager.logoutPending = false;
  if (gManager.clients.empty()) {
    Log("logout with no client");
    return;
  }
  for (auto& [ice, client] : gManager.clients) {
    if (client.savingToEnd) continue;
    if (client.saving) {
      // Its save in progress comes first; the logout's follows when it is done.
      gManager.logoutPending = true;
    } else if (!client.id.empty()) {
      SendLogout(client);
    }
  }
}

Status RegisterClient(SmsConn sms, SmPointer, char* previousId) {
  Client* client = ClientOf(sms);
  char* id = SmsGenerateClientID(sms);
  if (!client || !id) {
    std::free(previousId);
    std::free(id);
    return 0;
  }
  SmsRegisterClientReply(sms, id);
  client->id = id;
  Log("registered %s (%s)", id, previousId ? "restored" : "new");
  std::free(id);
  // A client new to the session saves its first state at once, without interaction.
  if (!previousId) {
    client->saving = true;
    SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
    Log("save-yourself sent to %s: save local, no shutdown (its first state)", Name(client));
  }
  std::free(previousId);
  return 1;
}

void InteractRequest(SmsConn sms, SmPointer, int dialogType) {
  Log("interact-request from %s (%s)", Name(ClientOf(sms)),
      dialogType == SmDialogError ? "errors only" : "normal");
  SmsInteract(sms);
  Log("interact sent to %s", Name(ClientOf(sms)));
}

void InteractDone(SmsConn sms, SmPointer, Bool cancelShutdown) {
  Log("interact-done from %s%s", Name(ClientOf(sms)),
      cancelShutdown ? ": the client cancels the shutdown" : "");
  if (cancelShutdown && gManager.loggingOut) {
    gManager.loggingOut = false;
    gManager.logoutPending = false;
    for (auto& [ice, client] : gManager.clients) {
      client.savingToEnd = false;
      SmsShutdownCancelled(client.sms);
    }
    Log("shutdown-cancelled sent");
  }
}

void SaveYourselfRequest(SmsConn sms, SmPointer, int, Bool, int, Bool, Bool) {
  Log("save-yourself-request from %s: ignored", Name(ClientOf(sms)));
}

void SaveYourselfPhase2Request(SmsConn sms, SmPointer) {
  SmsSaveYourselfPhase2(sms);
  Log("save-yourself-phase2 sent to %s", Name(ClientOf(sms)));
}

void SaveYourselfDone(SmsConn sms, SmPointer, Bool success) {
  Client* client = ClientOf(sms);
  if (!client) return;
  Log("save-yourself-done from %s: %s", Name(client), success ? "success" : "failure");
  client->saving = false;
  if (client->savingToEnd) {
    client->savingToEnd = false;
    SmsDie(sms);
    Log("die sent to %s", Name(client));
  } else {
    SmsSaveComplete(sms);
    if (gManager.logoutPending) Logout();
  }
}

void SetProperties(SmsConn sms, SmPointer, int count, SmProp** properties) {
  std::string names;
  for (int i = 0; i < count; ++i) {
    names += (i ? ", " : "");
    names += properties[i]->name;
    if (std::strcmp(properties[i]->name, SmProgram) == 0 && properties[i]->num_vals > 0) {
      names += "=" + std::string(static_cast<const char*>(properties[i]->vals[0].value),
                                 properties[i]->vals[0].length);
    }
    SmFreeProperty(properties[i]);
  }
  std::free(properties);
  Log("properties of %s: %s", Name(ClientOf(sms)), names.c_str());
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn sms, SmPointer) {
  SmsReturnProperties(sms, 0, nullptr);
}

void Forget(IceConn ice) {
  auto it = gManager.clients.find(ice);
  if (it != gManager.clients.end()) {
    SmsCleanUp(it->second.sms);
    gManager.clients.erase(it);
  }
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
}

void CloseConnection(SmsConn sms, SmPointer, int count, char** reasons) {
  Log("%s closed its connection", Name(ClientOf(sms)));
  SmFreeReasons(count, reasons);
  Forget(SmsGetIceConnection(sms));
}

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  gManager.clients[SmsGetIceConnection(sms)].sms = sms;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  Log("a client connected");
  return 1;
}

// Only this user's processes reach the socket in the test's private folder.
Bool AcceptAnyHost(char*) {
  return True;
}

void WatchConnection(IceConn ice, IcePointer, Bool opening, IcePointer*) {
  if (opening) {
    gManager.connections[IceConnectionNumber(ice)] = ice;
  } else {
    gManager.connections.erase(IceConnectionNumber(ice));
  }
}

// A connection that breaks is reported where its messages are read, not by ending the process
// as ICE would by default.
void IgnoreIoError(IceConn) {}

void ProcessMessages(IceConn ice) {
  const IceProcessMessagesStatus status = IceProcessMessages(ice, nullptr, nullptr);
  if (status == IceProcessMessagesIOError) {
    auto it = gManager.clients.find(ice);
    Log("%s went away", Name(it == gManager.clients.end() ? nullptr : &it->second));
    Forget(ice);
  } else if (IceConnectionStatus(ice) == IceConnectRejected) {
    Log("a connection was rejected");
    Forget(ice);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOCKET_PATH\n", argv[0]);
    return 2;
  }
  // A client may end right after its save, before the Die to it is written.
  std::signal(SIGPIPE, SIG_IGN);
  if (pipe2(gRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("pipe2");
    return 1;
  }
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
  sigaction(SIGUSR2, &action, nullptr);

  char error[kErrorLength] = "";
  IceSetIOErrorHandler(IgnoreIoError);
  if (!SmsInitialize("Horalix tests", "1.0", NewClient, nullptr, AcceptAnyHost, kErrorLength,
                     error)) {
    std::fprintf(stderr, "cannot initialize XSMP: %s\n", error);
    return 1;
  }
  IceAddConnectionWatch(WatchConnection, nullptr);
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForWellKnownConnections(argv[1], &count, &listeners, kErrorLength, error) ||
      count == 0) {
    std::fprintf(stderr, "cannot listen at %s: %s\n", argv[1], error);
    return 1;
  }
  std::vector<IceListenObj> local;
  for (int i = 0; i < count; ++i) {
    IceSetHostBasedAuthProc(listeners[i], AcceptAnyHost);
    char* id = IceGetListenConnectionString(listeners[i]);
    // Only the socket in the private folder is handed out, not an abstract twin of it.
    if (id && std::strstr(id, argv[1]) && !std::strstr(id, ":@")) local.push_back(listeners[i]);
    std::free(id);
  }
  if (local.empty()) {
    std::fprintf(stderr, "no local socket at %s\n", argv[1]);
    return 1;
  }
  char* address = IceComposeNetworkIdList(static_cast<int>(local.size()), local.data());
  Log("SESSION_MANAGER=%s", address);
  std::free(address);

  for (;;) {
    std::vector<pollfd> fds;
    fds.push_back({gRequestPipe[0], POLLIN, 0});
    for (int i = 0; i < count; ++i) {
      fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    }
    for (const auto& [fd, ice] : gManager.connections) fds.push_back({fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) continue;

    char request = 0;
    while (fds[0].revents && ::read(gRequestPipe[0], &request, 1) == 1) {
      if (request == SIGUSR1) {
        Log("logout requested");
        Logout();
      } else {
        Log("shutdown without a save requested");
        ShutDownWithoutSaving();
      }
    }
    for (int i = 0; i < count; ++i) {
      if (!fds[1 + i].revents) continue;
      IceAcceptStatus status{};
      if (!IceAcceptConnection(listeners[i], &status)) Log("a connection could not be accepted");
    }
    for (std::size_t i = 1 + count; i < fds.size(); ++i) {
      if (!fds[i].revents) continue;
      auto it = gManager.connections.find(fds[i].fd);
      if (it != gManager.connections.end()) ProcessMessages(it->second);
    }
    if (gManager.loggingOut && gManager.clients.empty()) {
      Log("the session has ended");
      return 0;
    }
  }
}
