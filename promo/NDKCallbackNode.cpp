/*
 * Fills one registration record, turning the raw callee pointer into a weak handle.
 */
#include "promo/NDKCallbackNode.h"

NDKCallbackNode::NDKCallbackNode(const std::string& groupName, const std::string& messageName,
                                 SEL_CallFuncND callback, engine::Node* callee)
    : selector(callback), name(messageName), group(groupName), target(callee) {}
