<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>el archivo es demasiado grande (%1 bytes) para ser el texto de la licencia</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>no se conoce ninguna carpeta propia del usuario</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>No se puede guardar la aceptación de la licencia. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>la imagen está incompleta</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>el tamaño de la imagen no es verosímil</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede mostrar la imagen &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>el archivo es demasiado grande para ser una imagen de una cara</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>el archivo no es una imagen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook se puede usar gratis en casa y en el colegio. Se ofrece sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Debes leer el contrato de licencia para continuar.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Acepto la licencia.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>No acepto la licencia.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Ayuda 4: Multiplicación</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Ayuda para multiplicar</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Elige los números para tus multiplicaciones.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Escribe el resultado en la casilla «Producto».</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Pulsa «Comprobar» para ver la respuesta correcta y actualizar tus puntos.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Pulsa «Volver a empezar» para borrar tus puntos y comenzar de cero.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1.er factor</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2.º factor</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Elige el orden</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Elige una tabla</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Otra operación</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Examíname</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>No me examines</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Una ronda nueva: pulsa «Otra operación» para la primera operación.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Modo prueba: se muestran los puntos.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Modo práctica: los puntos están ocultos.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Bien: %1 es %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Mal: %1 es %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Puntos: %1 bien, %2 mal, %3 en total, %4 por ciento.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>La ronda ha terminado.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>Copyright © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 – Información general</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Otros programas disponibles en:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Este programa lo ha diseñado Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Si tienes preguntas, escribe a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
