// A queue manager scripted by a test, behind the interface's function table:
// one queue of messages, the reasons that chosen calls answer, and a log of
// the calls made. It shows what a real queue manager does and lqm rarely
// does: an open in use once, a put or a commit that fails, a broken
// connection.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "mq/mqi_functions.h"

struct ScriptedMessage {
  std::string correlId;  // up to 24 bytes, zero-filled on the queue
  std::string data;
};

struct ScriptedQueueManager {
  std::deque<ScriptedMessage> messages;
  // Reasons of the successive opens of the state queue; 0 once used up.
  std::deque<MQLONG> openReasons;
  MQLONG modelOpenReason = 0;
  // KELDRIN.MODEL.QUEUE is a local queue: its open ignores the dynamic name.
  bool modelIsLocalQueue = false;
  MQLONG putReason = 0;
  MQLONG commitReason = 0;
  // The get that answers 2009 (connection broken), counted from 1; 0: none.
  int brokenAtGet = 0;

  // "MQOPEN <name> <options>", "MQGET <buffer length>", "MQPUT <data>",
  // "MQCMIT", "MQBACK", "MQCLOSE", "MQDISC", in call order.
  std::vector<std::string> calls;
  std::vector<ScriptedMessage> committed;

  // Installs this as the scripted queue manager the functions answer for,
  // until it goes and the one it replaced answers again.
  ScriptedQueueManager();
  ~ScriptedQueueManager();
  ScriptedQueueManager(const ScriptedQueueManager&) = delete;
  ScriptedQueueManager& operator=(const ScriptedQueueManager&) = delete;

  static const MqiFunctions& functions();

  // Internal state of the script.
  int gets = 0;
  size_t browseCursor = 0;  // index after the last browsed message
  std::vector<ScriptedMessage> pendingPuts;

 private:
  ScriptedQueueManager* replaced_;
};
