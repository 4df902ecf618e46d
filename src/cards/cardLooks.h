#pragma once
// The look of a card by its class: backgrounds and colours. Stateless rules of playerController.

class cardLooks
{
};
