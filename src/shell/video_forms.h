#pragma once
// The video forms that routing and the table of contents open by name.

// Registers "frmVideo_2014" (the introduction before a lesson page) and "frmVideo" (the video
// menu).
void RegisterVideoForms();
