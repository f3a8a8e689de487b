<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/config. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="antialiasingmode_antialiasing"><translation>Antialiasing</translation></message>
<message id="antialiasingmode_none"><translation>None</translation></message>
<message id="antialiasingmode_retro"><translation>Retro</translation></message>
<message id="options_save_error"><translation>Orvan could not save your configuration:
%1</translation></message>
<message id="options_save_error_unreadable_file"><translation>&apos;%1&apos; could not be read and could not be moved aside, so it is left untouched.</translation></message>
<message id="renderer_anglev1"><translation>ANGLE (legacy)</translation></message>
<message id="renderer_anglev2"><translation>ANGLE</translation></message>
<message id="renderer_auto"><translation>Automatic</translation></message>
<message id="renderer_opengl"><translation>OpenGL</translation></message>
<message id="renderer_opengl_emulator"><translation>OpenGL (software emulation)</translation></message>
<message id="renderer_software"><translation>Software</translation></message>
</context>
</TS>
