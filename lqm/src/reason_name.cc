#include "reason_name.h"

#include "lqm/mq_constants.h"

namespace lqm {

std::string_view reasonName(int32_t reason) {
  switch (reason) {
    case MQRC_NONE:
      return "MQRC_NONE";
    case MQRC_ALREADY_CONNECTED:
      return "MQRC_ALREADY_CONNECTED";
    case MQRC_DYNAMIC_Q_NAME_ERROR:
      return "MQRC_DYNAMIC_Q_NAME_ERROR";
    case MQRC_GET_INHIBITED:
      return "MQRC_GET_INHIBITED";
    case MQRC_HCONN_ERROR:
      return "MQRC_HCONN_ERROR";
    case MQRC_SYNCPOINT_LIMIT_REACHED:
      return "MQRC_SYNCPOINT_LIMIT_REACHED";
    case MQRC_MSG_TOO_BIG_FOR_Q:
      return "MQRC_MSG_TOO_BIG_FOR_Q";
    case MQRC_NO_MSG_AVAILABLE:
      return "MQRC_NO_MSG_AVAILABLE";
    case MQRC_NOT_OPEN_FOR_BROWSE:
      return "MQRC_NOT_OPEN_FOR_BROWSE";
    case MQRC_NOT_OPEN_FOR_INPUT:
      return "MQRC_NOT_OPEN_FOR_INPUT";
    case MQRC_NOT_OPEN_FOR_OUTPUT:
      return "MQRC_NOT_OPEN_FOR_OUTPUT";
    case MQRC_OBJECT_IN_USE:
      return "MQRC_OBJECT_IN_USE";
    case MQRC_PUT_INHIBITED:
      return "MQRC_PUT_INHIBITED";
    case MQRC_Q_FULL:
      return "MQRC_Q_FULL";
    case MQRC_Q_MGR_NAME_ERROR:
      return "MQRC_Q_MGR_NAME_ERROR";
    case MQRC_Q_MGR_NOT_AVAILABLE:
      return "MQRC_Q_MGR_NOT_AVAILABLE";
    case MQRC_UNKNOWN_OBJECT_NAME:
      return "MQRC_UNKNOWN_OBJECT_NAME";
    case MQRC_OBJECT_ALREADY_EXISTS:
      return "MQRC_OBJECT_ALREADY_EXISTS";
    case MQRC_RESOURCE_PROBLEM:
      return "MQRC_RESOURCE_PROBLEM";
    case MQRC_STORAGE_MEDIUM_FULL:
      return "MQRC_STORAGE_MEDIUM_FULL";
    case MQRC_UNEXPECTED_ERROR:
      return "MQRC_UNEXPECTED_ERROR";
    case MQRC_BACKED_OUT:
      return "MQRC_BACKED_OUT";
    case MQRC_CONNECTION_BROKEN:
      return "MQRC_CONNECTION_BROKEN";
    case MQRC_NOT_AUTHORIZED:
      return "MQRC_NOT_AUTHORIZED";
    case MQRC_HOBJ_ERROR:
      return "MQRC_HOBJ_ERROR";
    case MQRC_NO_MSG_UNDER_CURSOR:
      return "MQRC_NO_MSG_UNDER_CURSOR";
    case MQRC_OPTION_NOT_VALID_FOR_TYPE:
      return "MQRC_OPTION_NOT_VALID_FOR_TYPE";
    case MQRC_TRUNCATED_MSG_ACCEPTED:
      return "MQRC_TRUNCATED_MSG_ACCEPTED";
    case MQRC_TRUNCATED_MSG_FAILED:
      return "MQRC_TRUNCATED_MSG_FAILED";
    default:
      return "";
  }
}

std::string describeReason(int32_t reason) {
  std::string_view name = reasonName(reason);
  std::string text = "reason " + std::to_string(reason);
  if (!name.empty()) text += " " + std::string(name);
  return text;
}

}  // namespace lqm
