// Texts of the es_ES locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    // Command-line help.
    KW_TEXT("usage_header",
            "Uso: installer [OPTIONS]\n\n"
            "Ejecute Korvu Installer sin opciones para iniciarlo como asistente interactivo.\n\n"),
    KW_TEXT("usage_download",
            " Opciones de descarga:\n"
            "    --source <URL o ruta absoluta>\n"
            "                         Instalar desde el origen indicado: la URL de un mirror o la\n"
            "                         ruta absoluta de un directorio que contenga el archivo\n"
            "                         products.inf3 de nivel superior.\n"
            "                         Ejemplos:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <dir>       Guardar los archivos temporales descargados en el directorio indicado.\n"
            "                         Ejemplo:\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <number>\n"
            "                         Número máximo de reintentos de una descarga.\n\n"),
    KW_TEXT("usage_proxy",
            " Opciones del servidor proxy:\n"
            "    --proxy-host <host>  Nombre de dominio o dirección IP del servidor proxy HTTP(S).\n\n"
            "    --proxy-port <port>  Número de puerto del servidor proxy.\n\n"
            "    --proxy-user <user>  Nombre de usuario para la autorización en el servidor proxy.\n\n"
            "    --proxy-password <password>\n"
            "                         Contraseña para la autorización en el servidor proxy.\n\n"),
    KW_TEXT("usage_selectors",
            " Opciones para seleccionar un producto y su versión:\n"
            "    --select-product-id <product id>\n"
            "                         Seleccionar el producto por su ID. Ejecute el installer con\n"
            "                         --show-all-releases para ver la lista de IDs de producto. La\n"
            "                         opción depende del orden: debe ir delante de\n"
            "                         --select-release-id, --select-release-latest o\n"
            "                         --select-release-current.\n\n"
            "    --select-release-id <release id>\n"
            "                         Seleccionar la versión del producto por su ID de release.\n\n"
            "    --select-release-latest\n"
            "                         Seleccionar la versión más reciente del producto que esté\n"
            "                         disponible para este sistema operativo dentro de los niveles\n"
            "                         de release seleccionados.\n\n"
            "    --select-release-current\n"
            "                         Seleccionar la versión del producto que está instalada.\n\n"
            "    --tier <tiers>       Mostrar y seleccionar únicamente las versiones de los niveles\n"
            "                         de release indicados, separados por comas.\n"
            "                         Ejemplo:\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       No filtrar las versiones por niveles de release. Desde la versión\n"
            "                         3.11 de Korvu Installer, cada versión de producto pertenece a\n"
            "                         uno o más niveles de release. De forma predeterminada, sólo se muestran\n"
            "                         las versiones más recientes de los niveles \"stable,release,current\" y la\n"
            "                         versión instalada.\n\n"),
    KW_TEXT("usage_install",
            " Opciones de instalación de productos y componentes:\n"
            "    --installation-type <type name>\n"
            "                         Instalar un conjunto predefinido de componentes. Úselo sólo para\n"
            "                         la primera instalación de un producto.\n"
            "                         Ejemplos:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <component id>\n"
            "                         Instalar el componente indicado. Úselo para la primera\n"
            "                         instalación de un producto con todos los componentes que\n"
            "                         indique o para añadir componentes a un producto instalado.\n"
            "                         Ejemplos:\n"
            "                           Instalar Korvu 12.5.30 con los componentes panel,\n"
            "                           phpgroup y web-hosting:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Añadir el componente java al Korvu instalado:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         Cambiar un ajuste de un componente. Ejecute el installer con\n"
            "                         --show-options para ver los ajustes disponibles.\n\n"),
    KW_TEXT("usage_remove",
            " Opciones de eliminación de productos y componentes:\n"
            "    --remove-component <component id>\n"
            "                         Eliminar el componente indicado.\n"
            "                         Ejemplos:\n"
            "                           Eliminar el componente horde:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           Sustituir qmail por postfix:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  Eliminar todos los componentes de la versión seleccionada, lo que\n"
            "                         desinstala el producto.\n"
            "                         Ejemplo:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " Opciones para actualizar un producto:\n"
            "    --upgrade-installed-components\n"
            "                         Actualizar los componentes instalados de la versión de\n"
            "                         producto seleccionada.\n"
            "                         Ejemplos:\n"
            "                           Instalar las últimas actualizaciones de la versión instalada:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Actualizar a Korvu 12.5.30:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    Forzar la reinstalación del parche de los productos\n"
            "                         seleccionados durante su actualización.\n"
            "                         Ejemplo:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " Opciones para suprimir advertencias:\n"
            "    --no-space-check     Instalar aunque no haya suficiente espacio libre en disco.\n\n"
            "    --skip-components-check\n"
            "                         No ejecutar los scripts de validación del entorno, incluida\n"
            "                         la comprobación previa a la actualización. Úselo en el modo desatendido.\n\n"),
    KW_TEXT("usage_list",
            " Opciones para listar las entidades disponibles en el origen de instalación:\n"
            "    --show-releases Mostrar las versiones del producto disponibles para este sistema\n"
            "                         operativo: sus IDs de release, descripciones y niveles. La\n"
            "                         primera columna es un ID de producto para --select-product-id, la\n"
            "                         segunda es un ID de release para --select-release-id y\n"
            "                         los niveles sirven para --tier.\n\n"
            "    --show-all-releases  Mostrar todas las versiones de producto del origen de instalación,\n"
            "                         en el mismo formato.\n\n"
            "    --show-os-list       Mostrar los sistemas operativos compatibles con el origen de\n"
            "                         instalación.\n\n"
            "    --show-installation-types\n"
            "                         Mostrar los tipos de instalación de la versión de producto\n"
            "                         seleccionada.\n\n"
            "    --show-components    Mostrar los nombres, el estado de instalación y las descripciones de\n"
            "                         los componentes. Use estos nombres con --install-component\n"
            "                         y --remove-component.\n\n"
            "    --show-options       Úsela sólo junto con --show-components: muestra los\n"
            "                         ajustes de instalación de los componentes.\n\n"
            "    --show-packages      No realizar la operación. En su lugar, mostrar los paquetes\n"
            "                         que se instalarían, eliminarían o actualizarían, marcados con\n"
            "                         [I], [R] y [U] respectivamente.\n\n"),
    KW_TEXT("usage_automation",
            " Opciones de interacción con otro software y de automatización de actualizaciones:\n"
            "    --enable-xml-output  Dar formato XML a toda la salida. En este modo, el código de salida\n"
            "                         es siempre cero y todos los errores se notifican dentro del XML.\n\n"
            "    --query-status Indicar si Korvu Installer está activo: mientras se ejecuta, la respuesta\n"
            "                         empieza por \"BUSY:\" (estado XML \"query_busy\"), y el código de\n"
            "                         salida es 0 en ambos casos.\n\n"
            "    --check-updates      Mostrar las versiones a las que se puede actualizar la versión\n"
            "                         instalada.\n"
            "                         Ejemplo:\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          Ejecutar la instalación en primer plano.\n\n"),
    KW_TEXT("usage_web",
            " Opciones del interfaz web:\n"
            "    --web-interface      Abrir el asistente de instalación web en un navegador.\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         Proteger las conexiones con el certificado del archivo\n"
            "                         indicado.\n\n"
            "    --without-ssl        No proteger las conexiones con el asistente web.\n\n"),
    KW_TEXT("usage_override",
            " Opciones para invalidar el entorno del sistema operativo detectado:\n"
            "    --override-os-name <arg>\n"
            "                         Invalidar el nombre del sistema operativo detectado.\n\n"
            "    --override-os-vendor <arg>\n"
            "                         Invalidar el proveedor del sistema operativo detectado.\n\n"
            "    --override-os-version <arg>\n"
            "                         Invalidar la versión del sistema operativo detectado.\n\n"
            "    --override-os-arch <arg>\n"
            "                         Invalidar la arquitectura del sistema operativo detectado.\n\n"
            "    --override-environment <arg>\n"
            "                         Invalidar el entorno detectado. Valores posibles:\n"
            "                         'dedicated' y 'qv'.\n\n"),
    KW_TEXT("usage_console",
            " Opciones del interfaz de usuario de consola interactiva:\n"
            "    --no-clear           No borrar la pantalla al pasar de una página del\n"
            "                         asistente a otra.\n\n"),
    KW_TEXT("usage_feedback",
            " Opciones de control del feedback:\n"
            "    --enable-feedback    Iniciar el envío automático de informes sobre las incidencias\n"
            "                         que se produzcan durante la instalación, la actualización y el uso\n"
            "                         del producto. Se aplica a todas las operaciones posteriores.\n\n"
            "    --disable-feedback   Detener el envío automático de informes sobre las incidencias\n"
            "                         que se produzcan durante la instalación, la actualización y el uso\n"
            "                         del producto. Se aplica a todas las operaciones posteriores.\n\n"),
    KW_TEXT("usage_logging",
            " Opciones de control del registro:\n"
            "    --notify-email <email>\n"
            "                         Dirección de email a la que enviar los informes cuando Korvu Installer\n"
            "                         finalice una tarea.\n\n"
            "    --truncate-log       Vaciar el archivo de registro cada vez que se inicie Korvu Installer.\n\n"
            "    --separate-log       Usar un archivo de registro nuevo cada vez que se inicie Korvu Installer.\n\n"
            "    --debug              Registrar el máximo detalle en el archivo de registro.\n\n"),
    KW_TEXT("usage_help",
            " Opciones para obtener información sobre Korvu Installer:\n"
            "    --version            Mostrar la versión de Korvu Installer.\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Mostrar esta página de ayuda.\n\n"),
    KW_TEXT("usage_obsolete",
            " Opciones obsoletas:\n"
            "    --disable-korvu-sys-updates\n"
            "                         No usar las actualizaciones del sistema operativo que se entregan con\n"
            "                         los productos.\n\n"
            "    --install-everything\n"
            "                         Instalar todos los componentes de la versión seleccionada. Use\n"
            "                         '--installation-type Full' en su lugar si el producto dispone de\n"
            "                         este tipo.\n\n"
            "    --mirror-os <id>     Crear un mirror de los paquetes del sistema operativo indicado. Para\n"
            "                         configurar un mirror, use la herramienta Korvu Mirror Setup descrita en:\n"
            "                           https://kb.example.com/es/korvu/mirror-setup\n\n"
            "    --add-source <tipo,prioridad,url[,usuario,variable de entorno con la contraseña]>\n"
            "                         Añadir un origen de paquetes del tipo repodata o directory.\n"
            "                         Obsoleta: configure en su lugar el gestor de paquetes del sistema.\n\n"
            "    --show-additional-source-types\n"
            "                         Mostrar los tipos de orígenes de paquetes adicionales.\n\n"
            "    --show-additional-sources\n"
            "                         Mostrar los orígenes de paquetes adicionales.\n\n"
            "    --disable-major-updates\n"
            "                         Instalar únicamente parches en el modo batch. Desactivada de forma\n"
            "                         predeterminada. No recomendada.\n\n"
            "    --allow-kernel-install\n"
            "                         Permitir las actualizaciones del kernel, que de forma predeterminada no se\n"
            "                         realizan. El kernel nuevo se instala junto al anterior.\n\n"
            "    --install-system-only\n"
            "                         Instalar únicamente los paquetes del sistema que necesita el producto.\n"
            "                         En las versiones modernas del producto, los paquetes del producto\n"
            "                         se instalan siempre también.\n\n"),
    KW_TEXT("usage_end",
            "Consulte 'installer help' para obtener información sobre el interfaz basado en comandos.\n"
            "Si este comando falla, descargue la versión más reciente de Korvu Installer desde\n"
            "https://www.example.com/es/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Uso: installer COMMAND [OPTIONS]\n\n"
            "Instale o actualice Korvu.\n"
            "Si no se indica ningún comando, Korvu Installer se iniciará en el modo interactivo.\n\n"
            "Comandos:\n"
            "    list      Mostrar los productos, versiones, componentes o definiciones disponibles\n"
            "    list-all  Mostrar todos los productos y versiones\n"
            "    install   Instalar un producto\n"
            "    update    Actualizar un producto instalado\n"
            "    add       Añadir componentes a un producto instalado\n"
            "    remove    Eliminar componentes de un producto instalado\n"
            "    upgrade   Actualizar un producto instalado a una versión principal\n"
            "    version   Mostrar información sobre la versión de Korvu Installer\n"
            "    help      Mostrar la ayuda de un comando o listar todos los comandos\n\n"
            "Consulte 'installer help COMMAND' para obtener más información sobre un comando.\n"
            "Consulte 'installer --help-options' para ver el interfaz ampliado basado en opciones.\n"),
    KW_TEXT("usage_cmd_prefix", "Uso: installer "),
    KW_TEXT("usage_cmd_version", "Mostrar información sobre la versión de Korvu Installer."),
    KW_TEXT("usage_cmd_help", "Mostrar la ayuda de un comando o listar todos los comandos."),
    KW_TEXT("usage_cmd_list_all", "Listar todos los productos y versiones disponibles en el origen de instalación."),
    KW_TEXT("usage_cmd_list",
            "Listar las entidades disponibles para el SO actual: productos, versiones, componentes o definiciones."),
    KW_TEXT("usage_cmd_list_tail",
            "Ejemplos:\n"
            "  Listar los productos disponibles:\n"
            "    list\n"
            "  Listar las versiones más recientes de Korvu con los niveles predeterminados:\n"
            "    list %1%\n"
            "  Listar todas las versiones disponibles de Korvu:\n"
            "    list %1% all\n"
            "  Listar la versión preliminar más reciente de Korvu (nivel 'testing'):\n"
            "    list %1% testing\n"
            "  Listar los componentes de Korvu %2% (seleccionado por ID de producto y versión):\n"
            "    list %1% %2%\n"
            "  Listar las definiciones de instalación de Korvu %2% (seleccionado por ID de la release):\n"
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Instalar un producto con un conjunto determinado de componentes."),
    KW_TEXT("usage_cmd_install_tail",
            "Ejemplos:\n"
            "  Instalar el conjunto recomendado de componentes de la versión más reciente\n"
            "  disponible con carácter general de Korvu:\n"
            "    install\n"
            "  Instalar la versión preliminar más reciente de Korvu:\n"
            "    install testing\n"
            "  Instalar Korvu %2% (seleccionado por versión):\n"
            "    install %1% %2%\n"
            "  Instalar el conjunto completo de componentes de Korvu sin soporte de Java ni el webmail Horde\n"
            "  (la release se selecciona por su ID):\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Actualizar un producto instalado a una versión principal."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Ejemplos:\n"
            "  Actualizar a Korvu %2% (seleccionado por ID de producto y versión):\n"
            "    upgrade %1% %2%\n"
            "  Actualizar a Korvu %2% (seleccionado por ID de la release):\n"
            "    upgrade %3%\n"
            "  Actualizar a la versión estable más reciente de Korvu (nivel de release stable):\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Actualizar un producto instalado y aplicar la versión más reciente del parche."),
    KW_TEXT("usage_cmd_update_tail",
            "Ejemplos:\n"
            "  Instalar las actualizaciones más recientes de todos los productos instalados:\n"
            "    update\n"
            "  Actualizar la instalación de Korvu y aplicar la versión más reciente del parche:\n"
            "    update %1%\n"
            "  Actualizar Korvu y volver a instalar la versión más reciente del parche:\n"
            "    update %1% --repatch\n"
            "  Instalar únicamente las actualizaciones de Korvu, sin actualizar otros servicios gestionados\n"
            "  por Korvu si es posible (sólo para el producto '%1%'):\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Añadir componentes a un producto instalado."),
    KW_TEXT("usage_cmd_remove", "Eliminar componentes de un producto instalado."),
    KW_TEXT("usage_cmd_add_remove_tail", "Debe indicar el producto, salvo que sólo haya un producto instalado.\n"),
    KW_TEXT("usage_selector",
            "Cada SELECTOR es uno de los siguientes:\n"
            "  ID de producto,       como '%1%'\n"
            "  nivel de release,     como 'stable', o 'all' para no filtrar por nivel\n"
            "  versión de release,   como '%2%'\n"
            "  ID de la release,     como '%3%'\n\n"
            "Use el comando 'list' para comprobar qué selectores son válidos.\n"),
    KW_TEXT("usage_components",
            "Las opciones que aceptan COMPONENTS admiten varios valores.\n"
            "Todos los siguientes ejemplos de uso son válidos:\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT es un selector de ID de producto, como '%1%'.\n"
            "Use el comando 'list' para comprobar qué IDs de producto son válidos.\n"),
    KW_TEXT("usage_verbose",
            "Si desea ver la lista completa de opciones disponibles, añada '--verbose' o '-v' a la línea de "
            "comandos."),
    KW_TEXT("usage_hdr_command_opts", "Opciones del comando"),
    KW_TEXT("usage_hdr_general_opts", "Opciones generales"),
    KW_TEXT("usage_hdr_download_opts", "Opciones de descarga"),
    KW_TEXT("usage_hdr_proxy_opts", "Opciones de proxy"),
    KW_TEXT("usage_hdr_patch_opts", "Opciones de parches"),
    KW_TEXT("usage_hdr_skip_opts", "Opciones para desactivar determinados comportamientos"),
    KW_TEXT("usage_hdr_env_opts", "Opciones para invalidar el entorno del sistema operativo detectado"),
    KW_TEXT("usage_opt_source",
            "Origen de instalación: la URL de un mirror o la ruta absoluta de un directorio que contenga el "
            "archivo products.inf3 de nivel superior"),
    KW_TEXT("usage_opt_target", "Directorio en el que guardar los archivos temporales descargados"),
    KW_TEXT("usage_opt_tries", "Número máximo de reintentos de las operaciones de descarga"),
    KW_TEXT("usage_opt_ext", "URL del endpoint del catálogo de extensiones de Korvu"),
    KW_TEXT("usage_opt_proxy_host", "Nombre de dominio o dirección IP del servidor proxy HTTP(S)"),
    KW_TEXT("usage_opt_proxy_port", "Número de puerto del servidor proxy"),
    KW_TEXT("usage_opt_proxy_user", "Nombre de usuario del servidor proxy"),
    KW_TEXT("usage_opt_proxy_pass", "Contraseña del usuario del servidor proxy"),
    KW_TEXT("usage_opt_repatch", "Forzar que se vuelva a aplicar la versión más reciente del parche"),
    KW_TEXT("usage_opt_skip_patch", "No aplicar el parche"),
    KW_TEXT("usage_opt_skip_examine", "No ejecutar los scripts de validación del entorno y del estado del producto"),
    KW_TEXT("usage_opt_skip_gpg", "No verificar las firmas GPG de los paquetes"),
    KW_TEXT("usage_opt_skip_cleanup", "No limpiar los repositorios de paquetes al salir"),
    KW_TEXT("usage_opt_no_self_upgrade", "No permitir que Korvu Installer se actualice o se desactualice a sí mismo"),
    KW_TEXT("usage_opt_help", "Mostrar este mensaje de ayuda"),
    KW_TEXT("usage_opt_xml",
            "Dar formato XML a la salida. En este modo el código de salida es siempre cero y todos los errores "
            "se notifican como parte del XML"),
    KW_TEXT("usage_opt_debug", "Registrar el máximo detalle en el archivo de registro"),
    KW_TEXT("usage_opt_truncate_log", "Vaciar el archivo de registro cada vez que se inicie Korvu Installer"),
    KW_TEXT("usage_opt_separate_log", "Usar un archivo de registro nuevo cada vez que se inicie Korvu Installer"),
    KW_TEXT("usage_opt_email", "Dirección de email a la que enviar el informe cuando finalice Korvu Installer"),
    KW_TEXT("usage_opt_verbose", "Mostrar un mensaje de ayuda más detallado"),
    KW_TEXT("usage_opt_completion",
            "Mostrar la lista de opciones en formato legible por máquina en lugar del mensaje de ayuda de un "
            "comando"),
    KW_TEXT("usage_opt_override_os_name", "Invalidar el nombre del sistema operativo detectado"),
    KW_TEXT("usage_opt_override_os_vendor", "Invalidar el proveedor del sistema operativo detectado"),
    KW_TEXT("usage_opt_override_os_version", "Invalidar la versión del sistema operativo detectado"),
    KW_TEXT("usage_opt_override_os_arch", "Invalidar la arquitectura del sistema operativo detectado"),
    KW_TEXT("usage_opt_override_env", "Invalidar el entorno detectado (posibles valores: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "Mostrar los nombres de las definiciones de instalación disponibles"),
    KW_TEXT("usage_opt_list_components", "Mostrar los componentes disponibles y su estado de instalación"),
    KW_TEXT("usage_opt_list_options", "Mostrar los ajustes de instalación disponibles para cada componente"),
    KW_TEXT("usage_opt_dry_run",
            "No realizar la operación. En su lugar, mostrar los paquetes que se instalarán, actualizarán o "
            "eliminarán, marcados con [I], [U] y [R] respectivamente"),
    KW_TEXT("usage_opt_install_preset",
            "Instalar un conjunto predefinido de componentes. Use el comando 'list' con la opción '--presets' "
            "para comprobar las definiciones disponibles"),
    KW_TEXT("usage_opt_install_with", "Añadir componentes a la definición seleccionada"),
    KW_TEXT("usage_opt_install_without", "Quitar componentes de la definición seleccionada"),
    KW_TEXT("usage_opt_install_components", "Instalar los componentes indicados"),
    KW_TEXT("usage_opt_install_options",
            "Cambiar la configuración de instalación de los componentes del producto. Use el comando 'list' con "
            "la opción '--options' para comprobar los ajustes disponibles"),
    KW_TEXT("usage_opt_update_panel_only",
            "Actualizar sólo los paquetes de Korvu, sin actualizar los servicios de terceros si es posible"),
    KW_TEXT("usage_opt_addremove_components", "Añadir o eliminar los componentes indicados"),

    // Text-mode wizard.
    KW_TEXT("question_continue", "¿Desea continuar?"),
    KW_TEXT("wizard_current_settings", "Configuración actual:"),
    KW_TEXT("wizard_no_item_num", "No existe ningún elemento con este número en la lista."),
    KW_TEXT("wizard_no_such_file", "No existe ese archivo o directorio"),
    KW_TEXT("yesno_retry", "Escriba Y para sí o N para no"),
    KW_TEXT("message_press_enter", "(presione Enter para continuar)"),
    KW_TEXT("message_enter_url", "Introduzca la URL: "),
    KW_TEXT("kernel_in_install_list", "Es necesario instalar el kernel nuevo.\n"),
    KW_TEXT("kernel_update_question",
            "¿Desea instalar el kernel nuevo del sistema?\n"
            "Deberá reiniciar el sistema tras la instalación del kernel nuevo."),
    KW_TEXT("wizard_legend_header", "Acciones disponibles:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Adelante"),
    KW_TEXT("wizard_legend_b_back", "(B) Volver"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Cancelar la instalación"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Mostrar la configuración avanzada"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Seleccionar todo"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Deseleccionar todo"),
    KW_TEXT("wizard_legend_f_forward_specify_params",
            "(F) Ir adelante y especificar los parámetros de todos los componentes"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Ir adelante y omitir la especificación de parámetros"),
    KW_TEXT("wizard_legend_u_specify_undefined_params",
            "(U) Ir adelante y especificar únicamente los parámetros no definidos"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Volver a definir los parámetros de todos los componentes"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Redefinir los valores que acabo de introducir"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Mostrar la lista de paquetes"),
    KW_TEXT("wizard_prompt_action", "Seleccione una acción"),
    KW_TEXT("wizard_prompt_action_retry", "Introduzca uno de los caracteres de la leyenda que puede ver arriba"),
    KW_TEXT("wizard_prompt_action_or_number", "Seleccione una acción o un número"),
    KW_TEXT("wizard_prompt_action_or_number_retry",
            "Introduzca un número o el carácter de una acción de la leyenda que puede ver arriba"),
    KW_TEXT("wizard_prompt_number", "Seleccione un número"),
    KW_TEXT("wizard_prompt_number_retry", "Introduzca un número de la lista anterior para seleccionar un elemento"),
    KW_TEXT("hello_page_hdr",
            "El asistente de instalación y actualización de Korvu le guiará durante\n"
            "el proceso de instalación o actualización."),
    KW_TEXT("hello_page_body",
            "------ IMPORTANTE ------\n\n"
            "* Las instalaciones nuevas de productos sólo deben realizarse en servidores limpios.\n\n"
            "* Realice una copia de seguridad de sus datos antes de actualizar Korvu.\n\n"
            "* Al usar este asistente, acepta los términos y condiciones publicados en\n"
            "  https://www.example.com/es/legal/terms\n"
            "  y el Contrato de licencia de usuario final de Korvu.\n"),
    KW_TEXT("source_product_source", " Instalar productos desde: "),
    KW_TEXT("source_target_dir", " Guardar los archivos descargados en: "),
    KW_TEXT("source_from_korvu", "Servidor oficial de actualizaciones de Korvu"),
    KW_TEXT("source_from_network", "otro sitio de la red"),
    KW_TEXT("source_from_local", "medio local"),
    KW_TEXT("proxy_no_proxy", " No usar proxy."),
    KW_TEXT("proxy_proxy_host", " Usar el proxy en (host:puerto) "),
    KW_TEXT("proxy_no_auth", " No usar la autenticación del proxy"),
    KW_TEXT("proxy_auth", " Autenticarse en el proxy como el usuario "),
    KW_TEXT("settings_download_retries", " Número máximo de reintentos durante la descarga: "),
    KW_TEXT("settings_page_hdr", "Configuración avanzada"),
    KW_TEXT("settings_page_body",
            "Puede definir la ubicación de los paquetes del producto, el directorio de los archivos\n"
            "descargados, el servidor proxy y los ajustes de descarga en la línea de comandos o en el\n"
            "archivo de configuración:\n\n"
            " Línea de comandos          | Archivo de configuración   | Resumen\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL o path>      | SOURCE = <URL o path>      | installation source\n"
            " --target <dir>             | TARGET = <dir>             | downloads directory\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
            " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
            " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n\n"
            "Para cambiar la configuración, reinicie el installer con la configuración nueva.\n"
            "Las opciones de la línea de comandos se describen en la página que muestra '--help-options'.\n"),
    KW_TEXT("settings_page_cfg", "Ubicación del archivo de configuración del installer: "),
    KW_TEXT("question_show_settings",
            "Esto puede deberse a un problema con el origen de instalación, su conexión o la "
            "configuración del installer.\n"
            "El installer se cerrará debido a un error irrecuperable.\n"
            "¿Desea ver la configuración actual del installer y cómo cambiarla?"),
    KW_TEXT("releases_page_hdr", "Seleccione los productos que desea instalar y sus versiones"),
    KW_TEXT("releases_page_body", "Están disponibles las siguientes versiones de producto:"),
    KW_TEXT("releases_no_avail",
            "No se procederá con la instalación porque su sistema operativo\n"
            "\"%s\" no es compatible.\n\n"
            "Consulte las notas de la versión de Korvu para ver la lista completa\n"
            "de sistemas operativos compatibles.\n"),
    KW_TEXT("releases_no_selected", "No se ha seleccionado ninguna versión del producto."),
    KW_TEXT("releases_upgrade_request1", "Tiene la versión del producto "),
    KW_TEXT("releases_upgrade_request2", " instalada. ¿Desea actualizarla?"),
    KW_TEXT("insttypes_page_hdr", "Seleccione el tipo de instalación"),
    KW_TEXT("insttypes_page_hdr1", "Seleccione el tipo de instalación de %s"),
    KW_TEXT("insttypes_page_body", "Tipos de instalación del producto:"),
    KW_TEXT("components_page_hdr", "Lista de componentes principales"),
    KW_TEXT("components_page_hdr1", "Lista de componentes principales de "),
    KW_TEXT("components_page_body1", "Mostrar los componentes del producto:"),
    KW_TEXT("components_page_body2", "Seleccione los componentes de %s que desea instalar:"),
    KW_TEXT("components_page_body3", "Seleccione los componentes que desea instalar:"),
    KW_TEXT("components_page_num_selected", "%s de %s componentes seleccionados"),
    KW_TEXT("components_page_bottom_toggle_components",
            "Introduzca un número para activar o desactivar el componente respectivo."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Introduzca un número para activar o desactivar el componente respectivo o para ver el grupo "
            "(marcado con <+>)."),
    KW_TEXT("components_toggle_also", "Para cambiar el estado de este componente también debe"),
    KW_TEXT("components_install_also", "instalar o actualizar los siguientes componentes: "),
    KW_TEXT("components_remove_also", "eliminar los siguientes componentes: "),
    KW_TEXT("components_unmark_also", "deseleccionar los siguientes componentes: "),
    KW_TEXT("components_install_remove_them", "¿Desea hacerlo?"),
    KW_TEXT("components_atleast_one", "Para continuar, debe seleccionar al menos un componente."),
    KW_TEXT("components_deny_implicit_remove",
            "Para eliminar este componente, primero debe eliminar los componentes que no pueden eliminarse "
            "de forma implícita: "),
    KW_TEXT("need_also_message",
            "Los componentes que ha seleccionado requieren la instalación de paquetes de los siguientes "
            "componentes: \n"),
    KW_TEXT("need_also_remove_message",
            "Los componentes que ha seleccionado requieren la eliminación de paquetes de los siguientes "
            "componentes: \n"),
    KW_TEXT("options_page_hdr", "Especificación de los parámetros de los componentes"),
    KW_TEXT("options_page_body1",
            " componentes seleccionados para la instalación requieren la especificación de determinadas "
            "opciones.\n"),
    KW_TEXT("options_page_body2", "Los parámetros para %s componentes requieren especificación."),
    KW_TEXT("options_page_body3", "Ahora debe definir cada uno de los parámetros que se le soliciten.\n"),
    KW_TEXT("options_page_body4", "Ya se han definido los parámetros de todos los componentes.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Componente '%s': se han definido todos los parámetros obligatorios.\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Componente: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Usar todas las direcciones IP"),
    KW_TEXT("packages_page_hdr", "Preparación del sistema para la instalación del producto"),
    KW_TEXT("packages_page_body_install",
            "Hay %s paquetes necesarios para el correcto funcionamiento del producto que\n"
            "no se han encontrado en su sistema.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "Hay %s paquetes que deben actualizarse\n"
            "para poder instalar el producto.\n"),
    KW_TEXT("packages_page_body_remove", "Hay %s paquetes instalados que se eliminarán.\n"),
    KW_TEXT("packages_install_kernel", "Advertencia: debe instalarse un kernel nuevo del sistema."),
    KW_TEXT("packages_no_reqpackages",
            "No es necesario ningún paquete adicional para instalar los componentes seleccionados."),
    KW_TEXT("diskspace_page_hdr", "Determinación del espacio libre en disco"),
    KW_TEXT("diskspace_page_required_in_dirs", "Se requiere el siguiente espacio en disco en los directorios:\n"),
    KW_TEXT("diskspace_page_total_required", "Total requerido: %.2f Mb, disponible %.2f Mb.\n"),
    KW_TEXT("diskspace_page_need_free", "Debe liberar %.2f Mb.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mb.\n"),
    KW_TEXT("err_no_pagers", "Advertencia: No se han podido encontrar las utilidades 'less' ni 'more'."),
    KW_TEXT("select_item_number", "Para seleccionar un elemento, escriba el número respectivo"),
    KW_TEXT("retype_password", "Vuelva a escribir la contraseña: "),
    KW_TEXT("ask_customer_feedback",
            "¿Desea ayudar a Korvu a mejorar sus productos enviando información \n"
            "sobre las incidencias ocurridas, incluidas las de instalación y actualización?"),

    // Program name, progress, status and error reports.
    KW_TEXT("Kitwright", "Korvu Installer"),
    KW_TEXT("download_file", "Descargando archivo "),
    KW_TEXT("download_total_progress", "(%s de %s) "),
    KW_TEXT("download_retry_progress", " (reintento %s de %s)"),
    KW_TEXT("download_completed", "completado."),
    KW_TEXT("download_done", "ha finalizado."),
    KW_TEXT("download_retry", "%s. Se reintentará en %s segundo(s)..."),
    KW_TEXT("download_all_done", "Se han descargado todos los archivos."),
    KW_TEXT("mu_patching_file", "Parcheando archivo "),
    KW_TEXT("mu_executing", "Ejecutando     "),
    KW_TEXT("mu_total_progress", "(%s de %s) "),
    KW_TEXT("mu_all_done", "Se han aplicado todos los parches."),
    KW_TEXT("progress_stage_init", "Korvu Installer se ha iniciado"),
    KW_TEXT("progress_stage_prep", "Preparando el sistema"),
    KW_TEXT("progress_stage_resolv", "Resolviendo paquete"),
    KW_TEXT("progress_stage_download", "Descargando paquetes"),
    KW_TEXT("process_update_yum", "Intentando actualizar la utilidad Yum..."),
    KW_TEXT("process_clean_space", "Eliminando los archivos temporales..."),
    KW_TEXT("process_install_patches", "Instalando revisiones..."),
    KW_TEXT("process_patches_installed", "Los parches se han instalado correctamente."),
    KW_TEXT("process_done", "hecho"),
    KW_TEXT("process_failed", "error"),
    KW_TEXT("process_collecting_error_details", "Recopilando los detalles del error en el archivo de registro..."),
    KW_TEXT("dpkg_register_new_arch", "Registrando la compatibilidad con la arquitectura %s"),
    KW_TEXT("process_apt_get_update", "Sincronizando los archivos de índice de paquetes de Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Configurando los orígenes de Zypper..."),
    KW_TEXT("process_restore_zypper_sources", "Restaurando los orígenes de Zypper..."),
    KW_TEXT("status_not_locked", "Korvu Installer no se está ejecutando."),
    KW_TEXT("status_locked_by_another", "Otro proceso de actualización ha bloqueado la operación de actualización."),
    KW_TEXT("status_daemon_launched", "Se ha iniciado el daemon de Korvu Installer."),
    KW_TEXT("status_busy", "Ya se está ejecutando otra instancia de Korvu Installer."),
    KW_TEXT("status_daemon_launch_error",
            "No se puede iniciar el servidor web. Consulte el motivo en el registro de Korvu Installer."),
    KW_TEXT("error_sys_stable", "No se han instalado todos los paquetes."),
    KW_TEXT("error_sys_unsure",
            "¡Importante! No se han instalado todos los paquetes.\n"
            "Compruebe si los servicios de su sistema funcionan."),
    KW_TEXT("error_sys_broken", "¡Importante! Es posible que su software no funcione."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Intente volver a instalar los paquetes más adelante."),
    KW_TEXT("error_supp_none", "Resuelva esta incidencia e intente volver a instalar los paquetes."),
    KW_TEXT("error_supp_maybe",
            "Resuelva esta incidencia e intente volver a instalar los paquetes.\n"
            "Si no puede resolver el problema por su cuenta, póngase en contacto con el equipo de soporte técnico "
            "del producto."),
    KW_TEXT("error_supp_need", "Póngase en contacto con el equipo de soporte técnico del producto."),
    KW_TEXT("error_supp_contacts", "Puede ponerse en contacto con el soporte técnico de las siguientes formas:\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Envíe una solicitud a través del formulario en línea de\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Envíe un email a\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Llame al\n"
            "%s\n\n"),
    KW_TEXT("err_get_free_space", "Advertencia: No se puede determinar el espacio libre en disco: "),
    KW_TEXT("err_send_mail", "Advertencia: Error al enviar el informe de instalación por email."),
    KW_TEXT("user_canceled", "Interrumpido por el usuario"),
    KW_TEXT("warn_signal_after_result", "Advertencia: llegó una señal de terminación (número %s) después de darse el resultado de la ejecución; ese resultado se mantiene."),
    KW_TEXT("not_canceled_yet", "No se puede detener el proceso en segundo plano. La tarea está en curso."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "El interfaz web ha sido iniciado.\n"
            "Visite %s en su navegador.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout", " Korvu Installer se ha cerrado tras un largo periodo de inactividad."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Advertencia: La función de mirroring puede eliminarse de las futuras versiones de\n"
            "Korvu Installer. Para saber cómo configurar mirrors con la utilidad rsync, consulte\n"
            "el artículo de la base de conocimientos en\n"
            "https://kb.example.com/es/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Presione ENTER para salir ..."),
    KW_TEXT("download_ext_catalog_feed", "Descargando la fuente del catálogo de extensiones..."),

    // Installation, dependencies and products.
    KW_TEXT("examine_presetup", "Comprobando componentes antes de la actualización"),
    KW_TEXT("examine_postsetup", "Comprobando componentes tras la actualización"),
    KW_TEXT("examine_perform", "Iniciando los comprobadores de componentes..."),
    KW_TEXT("examine_unpassed", "La validación de componentes ha detectado al menos una incidencia importante:"),
    KW_TEXT("examine_skip_yesno",
            "Si procede con la instalación o actualización sin resolver las incidencias\n"
            " encontradas, sus datos pueden resultar dañados.\n"),
    KW_TEXT("check_system_packages", "Comprobando los paquetes instalados... "),
    KW_TEXT("read_system_packages", "Obteniendo información sobre los paquetes instalados... "),
    KW_TEXT("hostname_check_failed",
            "Su nombre de host debe resolverse a la dirección IP correcta de su servidor, salvo que "
            "use la traducción de direcciones de red (NAT).\n\n"
            "Salga de Korvu Installer, corrija el problema de resolución del nombre de host\n"
            "y vuelva a intentar la instalación.\n"
            "Puede omitir la comprobación del nombre de host y continuar con la instalación, pero\n"
            "en ese caso el installer no puede garantizar que la instalación sea satisfactoria.\n"),
    KW_TEXT("releases_reporter_no_updates",
            "No hay actualizaciones. Tiene las versiones más recientes de los componentes instalados."),
    KW_TEXT("releases_reporter_list_empty", "No existe ninguna versión de producto adecuada."),
    KW_TEXT("components_allready_installed",
            "Ya tiene instalada la versión más reciente del producto o productos y todos los componentes\n"
            "seleccionados. No se procederá con la instalación."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "El producto que se está instalando no admite el uso de los gestores de paquetes nativos\n"
            "(como yum y zypper).\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Eliminando los paquetes innecesarios del sistema..."),
    KW_TEXT("install_start", "Aplicando los cambios al sistema"),
    KW_TEXT("install_remove", "Eliminando el paquete "),
    KW_TEXT("install_install_package", "Instalando el paquete "),
    KW_TEXT("install_install_port", "Instalando el puerto "),
    KW_TEXT("install_upgrade_port", "Actualizando el puerto "),
    KW_TEXT("install_ok", "Los cambios se han aplicado correctamente."),
    KW_TEXT("install_error", "Se han producido errores durante la instalación."),
    KW_TEXT("install_again",
            "¡Importante! Se ha publicado una build nueva del producto mientras Korvu Installer instalaba los "
            "paquetes.\n"
            "¿Desea instalarla?"),
    KW_TEXT("err_port_mtime", "Error al obtener la hora de creación del puerto de "),
    KW_TEXT("err_stat_file", "Error al obtener información sobre el archivo %s: %s"),
    KW_TEXT("err_rm_tmpdir", "Advertencia: Error al eliminar el directorio temporal "),
    KW_TEXT("err_read_prodsinfo", "Error al leer la información del producto del archivo "),
    KW_TEXT("checking_comps_status", "Detectando los componentes instalados del producto."),
    KW_TEXT("err_set_proxyvar", "Advertencia: Error al establecer la variable de entorno http_proxy."),
    KW_TEXT("checking_deps", "Comprobando si se han resuelto las dependencias de los paquetes."),
    KW_TEXT("installling_pkgs", "Instalando paquetes"),
    KW_TEXT("searching_need_pkgs", "Determinando los paquetes que deben instalarse."),
    KW_TEXT("installing_pkglist", "Instalando los siguientes paquetes:"),
    KW_TEXT("err_no_librpm", "Error: No se pueden instalar paquetes RPM sin librpm."),
    KW_TEXT("err_comp_version", "Error: No se puede detectar la versión del componente instalado "),
    KW_TEXT("err_apt_reference",
            "Advertencia: El archivo de configuración de Korvu Installer contiene una referencia incorrecta\n"
            "al repositorio de paquetes APT. Por lo tanto, no se creará un mirror de este repositorio."),
    KW_TEXT("err_rc_param", "Parámetro desconocido en el archivo rc: "),
    KW_TEXT("warn_deprecated_option",
            "Advertencia: La opción '%s' de la línea de comandos o del archivo de configuración está obsoleta."),
    KW_TEXT("err_chk_md5", "Error al calcular la suma de comprobación del archivo "),
    KW_TEXT("new_build_avail", "¡Atención! Hay una build nueva del producto disponible en el servidor."),
    KW_TEXT("read_dir_pkglist", "Leyendo una lista de paquetes del directorio "),
    KW_TEXT("read_dir_pkginfo", "Leyendo la información sobre los paquetes del directorio %s..."),
    KW_TEXT("qvagent_using", "Se han detectado Qovara containers. Intentando conectar con QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "¡Atención! Error al conectar con QVAgent: "),
    KW_TEXT("err_qvagent_connect", "¡Atención! Error al conectar con QVAgent."),
    KW_TEXT("qvagent_ready", "Se ha conectado correctamente con QVAgent."),
    KW_TEXT("no_base_ob", "¡Atención! No se ha encontrado en el nodo ninguna plantilla OB del componente base."),
    KW_TEXT("std_tmpl_detected",
            "¡Atención! No se puede instalar el producto con plantillas OB porque se han encontrado plantillas "
            "estándar dentro del Contenedor."),
    KW_TEXT("installing_using_ob", "Instalando el componente seleccionado con plantillas OB."),
    KW_TEXT("qvagent_succeed", "QVAgent ha instalado los paquetes correctamente."),
    KW_TEXT("err_qvagent_resp", "¡Atención! Se ha recibido una respuesta incorrecta de QVAgent."),
    KW_TEXT("reading_node_oblist", "Leyendo la lista de plantillas OB disponibles en el nodo..."),
    KW_TEXT("err_read_node_oblist", "¡Atención! No se puede leer la lista de plantillas del nodo."),
    KW_TEXT("reading_vps_oblist", "Leyendo la lista de plantillas instaladas en el Contenedor."),
    KW_TEXT("oblist_to_upgrade", "Se actualizarán las siguientes plantillas del Contenedor:"),
    KW_TEXT("oblist_to_install", "Se instalarán las siguientes plantillas en el Contenedor:"),
    KW_TEXT("qvagent_new_packages", "Se instalarán los siguientes paquetes nuevos en el Contenedor:"),
    KW_TEXT("ignored_hostname_chk",
            "Advertencia: Error en la comprobación del nombre de host.\n"
            "%s\n"
            "Su nombre de host debe resolverse a la dirección IP correcta de su servidor, excepto en\n"
            "los casos en los que use la traducción de direcciones de red (NAT).\n"
            "El installer continuará con la instalación sin comprobar el nombre de host,\n"
            "pero es posible que el producto no se instale correctamente.\n"),
    KW_TEXT("added_comps_by_deps",
            "Se instalarán los siguientes componentes porque los requieren los componentes que ha seleccionado:"),
    KW_TEXT("removed_comps_by_deps",
            "Se eliminarán los siguientes componentes porque entran en conflicto con los componentes que ha "
            "seleccionado para instalar o porque requieren los componentes que ha seleccionado para eliminar:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: No se ha encontrado ninguna solución adecuada\n"
            "para la dependencia \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "No se puede degradar el paquete '%s' a la versión %s:\n"
            "  actualmente está instalada la versión %s."),
    KW_TEXT("err_pkg_clash", "Los paquetes \"%s\" y \"%s\" no pueden instalarse a la vez"),
    KW_TEXT("err_pkg_fileconfl", "debido al conflicto con el archivo \"%s\""),
    KW_TEXT("err_pkg_depconfl", "porque \"%s\" entra en conflicto con \"%s\"."),
    KW_TEXT("pkg_select_reason", "Se ha elegido el paquete \"%s\" debido a las siguientes dependencias:"),
    KW_TEXT("pkg_select_depend", " \"%s\" de \"%s\""),
    KW_TEXT("deps_report_head", "Lo siguiente podría causar el error de instalación:"),
    KW_TEXT("deps_long_report",
            "También se han encontrado otros problemas. Si desea más información,\n"
            "consulte el archivo de registro: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Advertencia: Se han detectado orígenes de CD/DVD en la lista de orígenes de APT.\n"
            "Esto puede provocar que Korvu Installer se bloquee cuando APT intente instalar algo desde el CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "No se han instalado las actualizaciones disponibles porque son actualizaciones principales y la "
            "opción aplicada actualmente --disable-major-updates prohíbe instalarlas en el modo batch.\n"),
    KW_TEXT("confirm_uninstallation", "¿Seguro que desea eliminar %s?"),
    KW_TEXT("confirm_uninstallation_title", "Eliminación de %s"),
    KW_TEXT("cancel_uninstallation", "El usuario ha cancelado la eliminación."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "¿Desea volver a instalar un parche antiguo?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "Advertencia: ha instalado un parche más reciente que el disponible en el origen de instalación "
            "seleccionado. Si vuelve a instalar el parche disponible o no lo instala al actualizar los "
            "componentes del producto, la instalación del producto puede dañarse. Para garantizar que el producto "
            "funcione tras la actualización, indique un origen de instalación con los parches más recientes (por "
            "ejemplo, el oficial). Se recomienda cancelar la instalación y cambiar a un origen de instalación con "
            "las actualizaciones más recientes."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "Puede usar '%s' para forzar la reinstalación del parche antiguo."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "Sólo puede actualizar %s a la versión %s o a una anterior. Si desea actualizar a la versión más "
            "reciente, consulte el siguiente artículo: %s"),
    KW_TEXT("os_win2003_not_supported",
            "Korvu ya no es compatible con Windows Server 2003. Según la política de ciclo de vida "
            "(https://www.example.com/es/legal/lifecycle-policy), le recomendamos que use una versión más "
            "reciente del sistema operativo."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Korvu ya no es compatible con Windows Server 2008. Según la política de ciclo de vida "
            "(https://www.example.com/es/legal/lifecycle-policy), le recomendamos que use una versión más "
            "reciente del sistema operativo. Para trasladar sus datos a un servidor con un sistema operativo más "
            "reciente, siga la guía de migración de https://docs.example.com/es/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Korvu ya no es compatible con Windows Server 2008. Según la política de ciclo de vida "
            "(https://www.example.com/es/legal/lifecycle-policy), le recomendamos que use una versión más "
            "reciente del sistema operativo."),
    KW_TEXT("comps_no_options", "Ninguno de los componentes tiene ajustes de instalación."),
};

// Chunk 2: the web interface.  The cancel confirmations go into a script
// string, so their "\\n" is a backslash and n that the browser turns into a line
// break.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Korvu Installer"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Instalar y actualizar Korvu con"),
    KW_TEXT("web_intro2", "Korvu Installer"),
    KW_TEXT("web_language", "Idioma"),
    KW_TEXT("web_user_notice",
            "Debe iniciar sesión con la cuenta de usuario del sistema operativo. La cuenta debe tener asignado "
            "el derecho a instalar software."),
    KW_TEXT("web_login", "Nombre de usuario"),
    KW_TEXT("web_password", "Contraseña"),
    KW_TEXT("web_submit_user", "Iniciar Sesión"),
    KW_TEXT("web_copyright_notice", "Todos los derechos reservados."),
    KW_TEXT("web_bad_login",
            "No se ha podido iniciar la sesión. Compruebe que ha introducido el nombre de usuario y la contraseña "
            "correctos y que la cuenta de usuario existe en el sistema."),
    KW_TEXT("web_login_busy",
            "Demasiados inicios de sesión desde su red esperan su comprobación. Vuelva a intentarlo dentro de "
            "unos segundos."),
    KW_TEXT("web_wait_note", "Cargando la configuración de su sistema... Esto puede tardar varios minutos"),
    KW_TEXT("web_selfupgrade_prepare", "Descargando la nueva versión de Korvu Installer..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu Installer se ha actualizado."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Esta página se actualizará automáticamente en unos minutos.<br>Si experimenta cualquier "
            "dificultad, siga este "),
    KW_TEXT("web_selfupgrade_autorefresh2", "enlace"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Instale y actualice Korvu"),
    KW_TEXT("web_short_or_intro", "Instale o actualice Korvu"),
    KW_TEXT("web_summary_page", "Acciones disponibles"),
    KW_TEXT("web_preferences_page", "Configuración de la instalación y origen de las actualizaciones"),
    KW_TEXT("web_ins_upg_product", "Instalar o actualizar un producto"),
    KW_TEXT("web_ins_upg_product_rem", "Instale un producto nuevo o actualice uno existente"),
    KW_TEXT("web_update_components", "Actualizar componentes"),
    KW_TEXT("web_update_components_rem", "Actualice los componentes para los que haya actualizaciones disponibles"),
    KW_TEXT("web_add_components", "Añadir componentes"),
    KW_TEXT("web_add_components_rem", "Añada componentes a un producto instalado"),
    KW_TEXT("web_add_remove_components", "Añadir o eliminar componentes"),
    KW_TEXT("web_add_remove_components_rem", "Añada o elimine componentes de un producto instalado"),
    KW_TEXT("web_products_summary", "Resumen de productos:"),
    KW_TEXT("web_product_upgrade_avail", "Versión más reciente disponible:"),
    KW_TEXT("web_product_update_avail", "Hay actualizaciones de componentes disponibles"),
    KW_TEXT("web_product_not_installed", "No instalado"),
    KW_TEXT("web_prodversion_details", "Detalles"),
    KW_TEXT("web_product_details", "Descripción del producto"),
    KW_TEXT("web_product_version", "Versión"),
    KW_TEXT("web_releases_no_avail",
            "No existe ningún producto para su sistema operativo<br>( %s ) disponible<br> de la fuente "
            "seleccionada.<br><br>Intente <a href=\"preferences.html\">utilizar otra fuente</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Al usar Korvu Installer, acepta los"),
    KW_TEXT("web_terms_conditions", "Términos y condiciones"),
    KW_TEXT("web_warn_server",
            "En este momento no se puede acceder al servidor de Actualizaciones. Por lo tanto, no se puede "
            "mostrar ninguna información sobre los productos y actualizaciones disponibles e instalados, ni se "
            "puede realizar ninguna operación."),
    KW_TEXT("web_try_reconnect", "Intente conectar de nuevo"),
    KW_TEXT("web_warn_server_or", "o"),
    KW_TEXT("web_check_settings", "comprobar la configuración del servidor de Actualizaciones"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Origen de Korvu y de las actualizaciones"),
    KW_TEXT("web_download_from", "Descargar los archivos de instalación de"),
    KW_TEXT("web_official_server", "Servidor oficial de actualizaciones de Korvu"),
    KW_TEXT("web_mirror_server", "Servidor mirror"),
    KW_TEXT("web_local_media", "Dispositivo local"),
    KW_TEXT("web_storage_directory", "Guardar los archivos de instalación en el directorio"),
    KW_TEXT("web_mirror_url", "URL al directorio con archivo .inf3 "),
    KW_TEXT("web_local_path", "Ruta absoluta al archivo .inf3 "),
    KW_TEXT("web_proxy_using", "Conectarse mediante un servidor proxy"),
    KW_TEXT("web_proxy_address", "Dirección y puerto del proxy"),
    KW_TEXT("web_proxy_auth", "Requerir autenticación"),
    KW_TEXT("web_freebsd_ports", "Puertos de FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Usar instantánea de puertos"),
    KW_TEXT("web_ports_product_sn", "Usar la instantánea de puertos incluida con el producto"),
    KW_TEXT("web_ports_tarball", "URL del tarball de la colección de puertos de FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Descomprimir la colección de puertos en un directorio"),
    KW_TEXT("web_ports_cvsup", "Actualizar los puertos con la utilidad cvsup"),
    KW_TEXT("web_ports_cvsup_url", "desde la URL"),
    KW_TEXT("web_mastersite_override",
            "Sustituir la ubicación predeterminada de los archivos de distribución por la siguiente"),
    KW_TEXT("web_mastersite_hint", "Una URL o ruta local por línea"),
    KW_TEXT("web_installer_settings", "Configuración del instalador"),
    KW_TEXT("web_interface_language", "Idioma del interfaz"),
    KW_TEXT("web_save_preferences", "Guardar"),
    KW_TEXT("web_discard_changes", "Descartar los cambios"),
    KW_TEXT("web_required_preferences", " - campos obligatorios"),
    KW_TEXT("web_bad_fields_values",
            "Algunos campos contienen valores incorrectos. Especifique valores correctos."),
    KW_TEXT("web_field_locked_by_vendor", "El proveedor ha bloqueado este campo."),
    KW_TEXT("web_enable_source_edit_hint",
            "Actívelo eliminando la opción SOURCE del archivo de configuración de Korvu Installer."),
    KW_TEXT("web_source_change_hint",
            "No se recomienda cambiar el origen de la instalación y de las actualizaciones, salvo que vaya a "
            "realizar una instalación limpia o a actualizar un producto a otra versión."),
    KW_TEXT("web_select_products", "Seleccione los productos que desea instalar o actualizar:"),
    KW_TEXT("web_select_installation_types", "Seleccione los tipos de instalación de los productos:"),
    KW_TEXT("web_preview_components", "Vista previa de la selección de componentes"),
    KW_TEXT("web_install_version", "Versión que se instalará:"),
    KW_TEXT("web_installation_type", "Tipo de instalación:"),
    KW_TEXT("web_upgrade_to", "Actualizar a:"),
    KW_TEXT("web_continue", "Continuar"),
    KW_TEXT("web_back", "Volver"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Confirmo que deseo continuar a pesar de las incidencias encontradas."),
    KW_TEXT("web_select_checkbox_to_continue", "Seleccione la casilla para seguir con la instalación."),
    KW_TEXT("web_cancel_installation", "Cancelar la instalación"),
    KW_TEXT("web_cancel_upgrade", "Cancelar la actualización"),
    KW_TEXT("web_products_allready_installed",
            "Ya tiene instalada la versión más reciente del producto\n"
            "No se procederá con la instalación."),
    KW_TEXT("web_products_installed_success",
            "Todas las operaciones con productos y componentes se han completado correctamente."),
    KW_TEXT("web_bestwith_intro",
            "Las versiones de producto que ha seleccionado no funcionan bien juntas. Le recomendamos que "
            "seleccione las versiones de producto de la siguiente forma:"),
    KW_TEXT("web_bestwith_outtro",
            "Seleccione otras versiones de producto o haga clic en Continuar para seguir con las versiones de "
            "producto seleccionadas."),
    KW_TEXT("web_works_better", " funciona mejor con "),
    KW_TEXT("web_instead_of", "Ha seleccionado: "),
    KW_TEXT("web_iup_cancel_confirm", "La instalación del producto no ha finalizado.\\n¿Desea cancelarla igualmente?"),
    KW_TEXT("web_components_intro",
            "Seleccione los componentes que desea instalar o actualizar y deseleccione las casillas de los "
            "componentes que no necesite. Si una versión nueva del producto ofrece componentes alternativos, el "
            "componente que usa actualmente aparece marcado con un asterisco (*)."),
    KW_TEXT("web_components_add",
            "Seleccione los componentes que desea instalar o eliminar. Para cancelar la instalación o la "
            "eliminación de un componente, seleccione su estado original."),
    KW_TEXT("web_components_update",
            "A continuación se muestra una lista de los componentes para los que hay actualizaciones "
            "disponibles. Seleccione los componentes que desea actualizar."),
    KW_TEXT("web_components_all_select", "Seleccionar todo"),
    KW_TEXT("web_components_all_deselect", "Deseleccionar todo"),
    KW_TEXT("web_show_only_installed", "Mostrar sólo los componentes no instalados"),
    KW_TEXT("web_add_components_intro", "Añadir y eliminar componentes del producto"),
    KW_TEXT("web_update_components_intro", "Actualizar los componentes del producto"),
    KW_TEXT("web_components_deps_intro1",
            "La instalación de los componentes seleccionados requiere que también se instalen los siguientes "
            "componentes:"),
    KW_TEXT("web_components_deps_outtro",
            "Haga clic en Continuar para instalar todos los componentes requeridos. Para cancelar, deseleccione "
            "sus casillas o elija la opción correspondiente en la lista de acciones."),
    KW_TEXT("web_components_deps_remove_intro1",
            "Los siguientes componentes dependen de los componentes que va a eliminar o entran en conflicto "
            "con los componentes que va a instalar:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Para completar el cambio, elimine también los componentes dependientes o en conflicto, o cancele "
            "cambios concretos eligiendo la opción correspondiente en la lista de acciones."),
    KW_TEXT("web_components_deps_conflict_intro",
            "Las peticiones de instalación o eliminación de los siguientes componentes entran en conflicto "
            "entre sí:"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Debe resolver todos los conflictos para que la actualización pueda continuar: elimine el marcador "
            "de selección de uno o más de los componentes listados. Es posible que se muestren más conflictos "
            "cuando resuelva este y haga clic en Continuar."),
    KW_TEXT("web_cancel_modifying", "Cancelar la modificación"),
    KW_TEXT("web_cancel_updating", "Cancelar la actualización"),
    KW_TEXT("web_install_product_legend1", "Estado de los componentes: "),
    KW_TEXT("web_install_product_legend2", "instalado"),
    KW_TEXT("web_install_product_legend3", "actualizaciones disponibles"),
    KW_TEXT("web_install_product_legend4", "no instalado"),
    KW_TEXT("web_ac_cancel_confirm",
            "La adición o eliminación de componentes no ha finalizado.\\n¿Desea cancelarla igualmente?"),
    KW_TEXT("web_uc_cancel_confirm",
            "La actualización de los componentes no ha finalizado.\\n¿Desea cancelarla igualmente?"),
    KW_TEXT("web_components_to_be_installed", "instalar"),
    KW_TEXT("web_components_to_be_removed", "eliminar"),
    KW_TEXT("web_components_dropdown_leave_installed", "Dejarlo instalado"),
    KW_TEXT("web_components_dropdown_delete", "Eliminar"),
    KW_TEXT("web_components_dropdown_do_not_install", "No instalar"),
    KW_TEXT("web_components_dropdown_to_install", "Instalar"),
    KW_TEXT("web_components_uninstall_not_supported", "No puede ser eliminado"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} de #{total} seleccionado)"),
    KW_TEXT("web_components_params",
            "Algunos componentes seleccionados para la instalación o actualización requieren que especifique "
            "determinados parámetros. Todos los campos son obligatorios."),
    KW_TEXT("web_global_params", "Configuración de todos los productos seleccionados"),
    KW_TEXT("web_bad_param_values",
            "Algunos campos están vacíos o contienen valores incorrectos. Especifique valores correctos."),
    KW_TEXT("web_params_note", "Todos los campos son obligatorios"),
    KW_TEXT("web_install_cancel_confirm",
            "La instalación del producto aún no ha finalizado.\\n¿Desea cancelarla igualmente?"),
    KW_TEXT("web_progress_waiting", "Esperando..."),
    KW_TEXT("web_inprogress", "En curso..."),
    KW_TEXT("web_progress_caption", "Productos procesados:"),
    KW_TEXT("web_operations_log", "Registro de operaciones:"),
    KW_TEXT("web_progress_inactivity",
            "Nota: Korvu Installer se cierra automáticamente tras 30 minutos de inactividad. En este caso, para "
            "seguir usando el Installer, deberá iniciarlo de nuevo."),
    KW_TEXT("web_err_pl_responce", "Error al obtener la lista de productos."),
    KW_TEXT("web_err_pl_responce_no_root", "Respuesta incorrecta del backend: no existe ningún elemento raíz."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Respuesta incorrecta del backend: el elemento raíz es incorrecto."),
    KW_TEXT("web_err_pl_responce_no_status", "Respuesta incorrecta del backend: falta el atributo de estado."),
    KW_TEXT("web_err_pl_responce_no_products", "Respuesta incorrecta del backend: falta la lista de productos."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Respuesta incorrecta del backend: falta el nombre del producto."),
    KW_TEXT("web_err_pl_responce_no_prodid",
            "Respuesta incorrecta del backend: falta el identificador del producto."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Advertencia: Esta actualización no puede deshacerse instalando una versión anterior de Korvu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Para poder restaurar la versión actual más adelante, realice una copia de seguridad de todo el "
            "servidor antes de la actualización."),
    KW_TEXT("web_customer_feedback",
            "Deseo ayudar a Korvu a mejorar aún más sus productos enviando información sobre las incidencias de "
            "instalación y actualización, y sobre otras incidencias si se producen."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Deseo volver a instalar el parche antiguo (si deselecciona esta casilla, se omitirá la reinstalación "
            "del parche)"),
    KW_TEXT("web_confirm_continue_upgrade", "Confirmo que deseo continuar con la actualización."),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    // System services and packages.
    KW_TEXT("err_csv_no_quote",
            "Lista separada por comas con formato incorrecto.\n"
            "Si especifica valores que contienen espacios en blanco,\n"
            "escriba cada valor entre comillas dobles."),
    KW_TEXT("err_no_debpartver", "Se ha producido un error interno en DebVersion, línea &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "No se han podido crear conductos para la comunicación interna entre procesos."),
    KW_TEXT("err_exec_forkfail", "Error al ejecutar un comando externo: la operación de bifurcación ha fallado."),
    KW_TEXT("err_exec_systemfail", "No se ha podido ejecutar el comando externo: system() operation failed."),
    KW_TEXT("err_exec_execfail", "Error al ejecutar un comando externo: la operación exec() ha fallado."),
    KW_TEXT("err_exec_pipenoblock",
            "Error al cambiar un conducto al modo sin bloqueo durante la lectura de la salida de un comando "
            "externo."),
    KW_TEXT("err_exec_pipenoread", "Error al leer la salida de un comando externo:"),
    KW_TEXT("err_exec_signal",
            "El proceso ejecutado ha finalizado debido a una señal no gestionada recibida del sistema."),
    KW_TEXT("err_exec_cmd_not_found", "Error al ejecutar el comando externo %s: no se ha encontrado el comando"),
    KW_TEXT("err_empty_output", "No se han recibido datos de la utilidad %s."),
    KW_TEXT("err_lock_get", "Error al bloquear el archivo &lt;file name&gt; debido a un error de sistema."),
    KW_TEXT("err_lock_locked", "Korvu Installer ya se está ejecutando."),
    KW_TEXT("err_lock_file", "Error al bloquear el archivo %s debido a un error de sistema: %s"),
    KW_TEXT("err_lock_shutdown", "No se puede desbloquear el archivo %s"),
    KW_TEXT("err_bad_semnum",
            "Se ha producido un error al intentar bloquear un archivo. Error en Lock, línea .."),
    KW_TEXT("err_lock_failed", "No se puede bloquear el archivo %s: %s"),
    KW_TEXT("err_unlock_failed", "No se puede desbloquear el archivo %s: %s"),
    KW_TEXT("err_lock_test", "No se puede comprobar si el archivo %s está bloqueado: %s"),
    KW_TEXT("err_non_digit", "Formato de número no válido."),
    KW_TEXT("err_vendor_define", "No se puede determinar el proveedor del sistema operativo."),
    KW_TEXT("err_opsys_define",
            "No se puede determinar el tipo de sistema operativo, o bien esta versión de Korvu Installer no es "
            "compatible con el sistema operativo."),
    KW_TEXT("err_define_osversion", "No se puede determinar la versión del sistema operativo."),
    KW_TEXT("err_define_os_unameversion",
            "No se puede determinar la versión del sistema operativo a partir de la identificación del kernel."),
    KW_TEXT("err_define_osarch", "No se puede determinar la arquitectura del sistema operativo."),
    KW_TEXT("err_bad_pkgtag", "Hay un error en el archivo de configuración de Korvu Installer."),
    KW_TEXT("err_basepkg_noread", "Error interno: la clase Package no admite el método readInfo()"),
    KW_TEXT("err_cache_pkgvers", "Falta el número de versión en la descripción del paquete."),
    KW_TEXT("err_cache_semicolon",
            "Entrada con formato incorrecto en la descripción del paquete: el segundo carácter no es un signo de "
            "dos puntos."),
    KW_TEXT("err_cache_shortline",
            "Descripción del paquete con formato incorrecto:\n"
            "una de las líneas es demasiado corta para ser una descripción."),
    KW_TEXT("err_cache_multitag", "Entradas duplicadas en la descripción del paquete."),
    KW_TEXT("err_cache_descend", "Descripción del paquete con formato incorrecto."),
    KW_TEXT("err_cache_unexpend", "El archivo está incompleto"),
    KW_TEXT("err_deps_nochance",
            "No se pueden instalar los componentes seleccionados debido a problemas de dependencias entre "
            "paquetes."),
    KW_TEXT("err_bad_deps",
            "No se pueden instalar los componentes seleccionados por problemas con las dependencias de los "
            "paquetes."),
    KW_TEXT("err_deps_badpkg",
            "No se puede continuar con la instalación hasta que se elimine del sistema el paquete %s."),
    KW_TEXT("err_deps_resolve_build", "No se puede instalar el paquete \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "No se ha podido resolver la dependencia de \"%s\" requerida\n"
            " por el paquete \"%s\"."),
    KW_TEXT("err_bad_regexp", "No se puede compilar la expresión regular '%s': %s"),
    KW_TEXT("err_bad_match_arg",
            "Error interno del instalador. Se ha indicado el argumento NULL en lugar de la cadena de texto "
            "(Regexp:match(), line 31)."),
    KW_TEXT("err_regexp_nomem", "Durante la búsqueda con una expresión regular, el sistema se quedó sin memoria."),
    KW_TEXT("err_bad_subexpr",
            "Error al llamar a la función getNumSubexpr: esta función sólo acepta expresiones regulares que "
            "contengan subexpresiones."),
    KW_TEXT("err_bad_subexpr2",
            "Error al llamar a la función matchSub: esta función sólo acepta expresiones regulares que "
            "contengan subexpresiones."),
    KW_TEXT("err_regexp_nomem2",
            "Al realizar una búsqueda con una expresión regular, el sistema se quedó sin memoria."),
    KW_TEXT("err_bad_submatch",
            "Error al llamar a la función getMatch: esta función sólo acepta expresiones regulares que admitan "
            "subcoincidencias."),
    KW_TEXT("err_badmatch",
            "Error al llamar a la función getMatch: esta función no admite subexpresiones. Las subexpresiones "
            "requieren el uso de la función matchSub."),
    KW_TEXT("err_rpm_read_config", "Error al inicializar la librería RPM."),
    KW_TEXT("err_deb_info_brief",
            "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
            "Error al leer la salida de la utilidad dpkg-query."),
    KW_TEXT("err_deb_info_apt_cache",
            "Error al obtener la información sobre el paquete %s del repositorio apt."),
    KW_TEXT("err_pkg_info_brief",
            "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
            "Error al leer la salida de la utilidad pkg_info."),
    KW_TEXT("err_rpm_info_brief",
            "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
            "Error al leer la salida de la utilidad rpm."),
    KW_TEXT("err_rpm_info_full",
            "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:"),
    KW_TEXT("err_rpm_info_full_read",
            "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:\n"
            "Error al abrir la salida de la utilidad rpm."),
    KW_TEXT("err_rpm_info_full_read_done",
            "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:\n"
            "Error al leer la salida de la utilidad rpm."),
    KW_TEXT("err_msi_info_brief",
            "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
            "Error al leer la lista de paquetes MSI instalados."),
    KW_TEXT("err_spsepval",
            "Hay un error de sintaxis en la línea '%s':\n"
            "debe separar los valores con espacios en blanco."),
    KW_TEXT("err_empty_version", "No se ha indicado la versión. Error en Version, línea 91."),
    KW_TEXT("err_curl_init", "Error al inicializar la librería 'curl'."),
    KW_TEXT("err_srcs_empty",
            "No se pueden obtener los paquetes porque no ha indicado desde dónde descargarlos."),
    KW_TEXT("err_curl_setup", "Error al configurar la librería 'curl' para la descarga del paquete."),
    KW_TEXT("err_pkg_dwnld",
            "Error al descargar el archivo %s:\n"
            "%s"),
    KW_TEXT("err_misfile", "No se ha encontrado el archivo %s."),
    KW_TEXT("err_source_name", "El nombre de archivo '%s' sale de la fuente de instalación %s."),
    KW_TEXT("err_download_limit", "Se ha detenido la descarga de %s: el archivo supera los %s bytes, el máximo que se acepta para él."),
    KW_TEXT("err_mk5check",
            "La suma de comprobación MD5 del archivo %s no coincide con el valor especificado en el archivo de "
            "configuración."),
    KW_TEXT("err_malfrm_src", "Ha indicado una fuente adicional incorrectamente."),
    KW_TEXT("err_date_get", "No se puede obtener la fecha y la hora del sistema."),
    KW_TEXT("err_no_space", "No hay suficiente espacio libre en disco en el directorio %s."),
    KW_TEXT("err_no_space2",
            "No se ha podido descargar el archivo, probablemente porque no dispone de suficiente espacio en "
            "disco.\n"),
    KW_TEXT("err_pkgread", "Error al leer el archivo del paquete %s."),
    KW_TEXT("err_ungzip_repodata_primary", "No se puede extraer el archivo %s:"),
    KW_TEXT("err_repodata_badnumber", "Formato de número no válido en el archivo %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "No se puede extraer el archivo %s:"),
    KW_TEXT("err_metadata_limit", "El archivo de metadatos del repositorio %s supera los %s bytes, el máximo que se acepta para él; la opción MAX_METADATA_SIZE de .kitwrightrc aumenta este límite."),
    KW_TEXT("err_metadata_unpack_limit", "El archivo de metadatos del repositorio %s ocupa más de %s bytes al descomprimirlo, el máximo que se acepta para él; la opción MAX_METADATA_SIZE de .kitwrightrc aumenta este límite."),
    KW_TEXT("err_metadata_xml", "No se puede leer el archivo de metadatos del repositorio %s: %s."),
    KW_TEXT("err_repodata_sync",
            "Los archivos de configuración de repodata %s y %s contienen listas de paquetes que no coinciden."),
    KW_TEXT("err_repodata_checksum",
            "El archivo %s del origen de paquetes %s no coincide con su suma de comprobación de repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "Los archivos de configuración de repodata %s y %s contienen listas de paquetes que no coinciden."),
    KW_TEXT("err_repodata_depname",
            "Error en el repositorio repodata '%s'.\n"
            "Falta el nombre de una dependencia."),
    KW_TEXT("err_repodata_badcond",
            "Error en el repositorio repodata '%s': condición desconocida '%s' en la descripción de la "
            "dependencia."),
    KW_TEXT("err_repodata_entries", "No se puede leer el archivo de metadatos del repositorio %s: el paquete '%s' tiene más de %s entradas en su lista %s%s, el máximo que se acepta para una lista de un paquete."),
    KW_TEXT("err_repodata_entry_bytes", "No se puede leer el archivo de metadatos del repositorio %s: las dependencias del paquete '%s' ocupan más de %s bytes, el máximo que se acepta para un paquete; el límite se supera en su lista %s%s."),
    KW_TEXT("err_repodata_document_entries", "No se puede leer el archivo de metadatos del repositorio %s: hasta el paquete '%s' tiene más de %s entradas de dependencias, el máximo que se acepta para un documento; el límite se supera en la lista %s de ese paquete%s."),
    KW_TEXT("err_repodata_document_bytes", "No se puede leer el archivo de metadatos del repositorio %s: hasta el paquete '%s' sus dependencias ocupan más de %s bytes, el máximo que se acepta para un documento; el límite se supera en la lista %s de ese paquete%s."),
    KW_TEXT("err_repodata_document_files", "No se puede leer el archivo de metadatos del repositorio %s: hasta el paquete '%s' enumera más de %s archivos%s, el máximo que se acepta para un documento."),
    KW_TEXT("err_repodata_document_versions", "No se puede leer el archivo de metadatos del repositorio %s: hasta el paquete '%s' sus dependencias nombran más de %s versiones distintas%s, el máximo que se acepta para un documento."),
    KW_TEXT("err_syscache_open", "Error al abrir el archivo %s."),
    KW_TEXT("err_syscache_read", "Error al leer una descripción de paquetes del archivo %s."),
    KW_TEXT("err_no_cm", "Error interno en SourceSysStd, línea 36: falta el objeto ComponentManager."),
    KW_TEXT("err_mkdir", "Error al crear el directorio %s: %s"),
    KW_TEXT("err_rmfile1", "No se puede eliminar el archivo %s porque es un directorio."),
    KW_TEXT("err_rmfile2", "No se puede eliminar el archivo %s: %s"),
    KW_TEXT("err_rmdir", "No se puede eliminar el directorio %s: %s"),
    KW_TEXT("err_rename", "No se puede cambiar el nombre del archivo %s a %s: %s"),
    KW_TEXT("err_copy1", "No se puede copiar el archivo %s porque no existe."),
    KW_TEXT("err_copy2", "No se puede copiar el archivo %s porque existe un directorio %s, pero no el archivo."),
    KW_TEXT("err_copy3", "No se puede copiar el archivo %s a %s porque ya existe un archivo con ese nombre."),
    KW_TEXT("err_opendir", "Error al abrir el directorio %s: %s"),
    KW_TEXT("err_fileread1", "Error al abrir el archivo %s: %s."),
    KW_TEXT("err_filewrite1", "Error al abrir el archivo %s para escritura: %s."),
    KW_TEXT("err_fileread2", "Error al leer el archivo %s: %s."),
    KW_TEXT("err_filewrite2", "Error al escribir en el archivo %s: %s."),
    KW_TEXT("err_open_missingdir", "No se ha encontrado el directorio %s."),
    KW_TEXT("err_prodpkg_read", "Error al leer la información sobre los paquetes del producto."),
    KW_TEXT("err_download_mkdir", "No se puede crear el directorio %s."),
    KW_TEXT("err_download_dir_unsafe",
            "El directorio %s no puede guardar de forma segura los paquetes descargados: %s no pertenece a root o bien otros usuarios pueden escribir en él.\n"
            "Seleccione con la opción --target un directorio en el que solo root pueda escribir."),
    KW_TEXT("err_path_link",
            "El archivo %s no se escribe: su ruta pasa por el enlace simbólico %s, que una cuenta distinta de root puede haber creado o movido allí."),
    KW_TEXT("err_std_fn_not_match_re", "El nombre de archivo del paquete %s es incorrecto."),
    KW_TEXT("err_util_exec", "Error al ejecutar la utilidad %s."),
    KW_TEXT("err_file_create", "No se puede crear el archivo %s"),

    // Catalogue, releases and components.
    KW_TEXT("err_bad_component", "No ha indicado el nombre del componente en la descripción de un componente."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "No se puede descargar la suma MD5 del nuevo binario de Korvu Installer."),
    KW_TEXT("err_selfupg_avail_ver_too_low",
            "La versión %s descargada no es adecuada para la instalación del producto que ha seleccionado."),
    KW_TEXT("err_unable_to_satisfy_version",
            "No se ha encontrado la versión requerida '%s' en el servidor.\n"
            "Esto puede deberse a un error de configuración en el origen de instalación."),
    KW_TEXT("err_self_upgrade_failed", "No se pudo obtener la versión requerida de Korvu Installer: "),
    KW_TEXT("err_unkn_comp_status", "se ha asignado un código desconocido al componente del producto."),
    KW_TEXT("err_inf3_parse",
            "Error de sintaxis en el archivo %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "No se ha encontrado ningún elemento root XML en el archivo %s"),
    KW_TEXT("err_inf3_nonprod",
            "Error de sintaxis en el archivo %s:\n"
            "el nombre del elemento root es incorrecto."),
    KW_TEXT("err_inf3_noid", "No se ha encontrado el atributo 'id' del elemento root en el archivo %s"),
    KW_TEXT("err_prod_keypkg", "No se ha encontrado la lista de paquetes clave del producto en el archivo %s"),
    KW_TEXT("err_inf3_norel", "No existe ninguna lista de versiones del producto en el archivo %s"),
    KW_TEXT("err_inf3_relid", "El atributo 'id' de versión no se ha encontrado en el archivo %s, en %s"),
    KW_TEXT("err_inf3_relname", "El atributo 'name' de versión no se ha encontrado en el archivo %s, en %s"),
    KW_TEXT("err_inf3_relver", "El atributo 'version' de versión no se ha encontrado en el archivo %s, en %s"),
    KW_TEXT("err_inf3_upgalw",
            "El atributo 'upgrade_allowed_from' de versión no se ha encontrado en el archivo %s, en %s"),
    KW_TEXT("err_inf3_vndr", "No se ha encontrado el atributo 'os_vendor' de build en el archivo %s, en %s"),
    KW_TEXT("err_inf3_osname", "No se ha encontrado el atributo 'os_name' de build en el archivo %s, en %s"),
    KW_TEXT("err_inf3_osver", "No se ha encontrado el atributo 'os_version' de build en el archivo %s, en %s"),
    KW_TEXT("err_inf3_osarch", "No se ha encontrado el atributo 'os_arch' de build en el archivo %s en %s"),
    KW_TEXT("err_inf3_bcfg", "No se ha encontrado el atributo 'config' de build en el archivo %s, en %s"),
    KW_TEXT("err_missing_attr", "No se ha encontrado el atributo %s."),
    KW_TEXT("err_inf_fname", "El atributo 'config' de build está vacío."),
    KW_TEXT("err_config_parse",
            "Error de sintaxis en el archivo %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "El nombre del elemento root es incorrecto en el archivo %s"),
    KW_TEXT("err_ports_file", "No se ha encontrado la lista de archivos de puertos en el archivo %s"),
    KW_TEXT("err_binf3_comps", "No se ha encontrado la lista de componentes del producto en el archivo %s"),
    KW_TEXT("err_binf3_compkey", "La lista de paquetes clave del componente %s está vacía."),
    KW_TEXT("err_binf3_nocomps2", "La lista de componentes del producto está vacía."),
    KW_TEXT("err_comp_instalr", "El componente %s ya está instalado."),
    KW_TEXT("err_comp_uninstall_not_supported", "El componente %s no puede eliminarse."),
    KW_TEXT("err_comp_notavail", "El componente %s no está disponible."),
    KW_TEXT("err_comp_required",
            "No se puede excluir el componente %s:\n"
            "es un componente obligatorio."),
    KW_TEXT("err_comprem_required",
            "No se puede eliminar el componente %s:\n"
            "es un componente obligatorio."),
    KW_TEXT("err_no_comps_selected", "No se ha indicado ningún componente para la instalación."),
    KW_TEXT("err_no_inst_types", "No puede seleccionar el tipo de instalación de productos ya instalados."),
    KW_TEXT("err_no_diskspace",
            "No hay suficiente espacio libre en disco en el directorio %s. Debe liberar %s megabytes."),
    KW_TEXT("err_misheaders",
            "Los archivos de configuración de Korvu Installer %s y %s contienen listas de paquetes que no "
            "coinciden."),
    KW_TEXT("err_mispkg",
            "No se ha encontrado el paquete %s en ninguno de los repositorios de paquetes y no puede instalarse."),
    KW_TEXT("err_incompatible_products", "Los productos '%s' y '%s' no pueden instalarse en el mismo servidor."),
    KW_TEXT("err_build_incomp", "La versión de la build que ha intentado instalar no es adecuada para su sistema operativo."),
    KW_TEXT("err_rel_notfound",
            "La versión de lanzamiento que ha indicado no existe en el servidor.\n"
            "Para saber qué versiones están disponibles, ejecute la utilidad Korvu Installer con "
            "la opción --show-releases o el comando 'list'."),
    KW_TEXT("err_rel_notsuit",
            "La versión que ha seleccionado no puede instalarse porque ya hay instalada una versión más "
            "reciente del producto."),
    KW_TEXT("err_rel_notsupp", "La versión que ha seleccionado no está disponible para su sistema operativo."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Ejecute Korvu Installer con la opción --show-releases o el comando 'list' para obtener la lista "
            "de productos y de sus versiones más recientes disponibles para la instalación. Use la opción "
            "--show-all-releases o el comando 'list-all' para obtener la lista de todos los productos y "
            "de sus versiones en el origen de instalación."),
    KW_TEXT("err_no_product_id", "En el origen de instalación no existe ningún producto con ID '%s'."),
    KW_TEXT("err_no_release_id",
            "En el origen de instalación no existe ninguna release con ID '%s' del producto '%s'."),
    KW_TEXT("err_build_notfound",
            "La build del producto especificada no está disponible.\n"
            "Especifique otra build mediante la opción --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Error al descargar el índice de distfiles."),
    KW_TEXT("err_md5_pre", "No se puede calcular la suma de comprobación MD5 del archivo %s."),
    KW_TEXT("err_bad_prodverfile", "Hay un error en el archivo de descripción del producto %s."),
    KW_TEXT("err_bad_keypackages",
            "Error al compilar una lista de paquetes clave del componente del producto '%s'."),
    KW_TEXT("err_empty_comp", "No hay ningún paquete en el componente %s."),
    KW_TEXT("err_component_not_resolved",
            "Se ha producido un error interno en Korvu Installer, component.h, line 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "Los componentes %s y %s pertenecen al mismo grupo de opciones y no pueden seleccionarse a la vez."),
    KW_TEXT("err_ext_catalog_collect_packages", "Error al recopilar los paquetes del catálogo de extensiones: %s."),

    // Installation and package-manager configuration.
    KW_TEXT("err_get_port_version", "No se ha encontrado la versión del puerto %s."),
    KW_TEXT("err_port_makefile", "No se puede leer el archivo %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "No se puede leer la descripción del paquete %s."),
    KW_TEXT("err_open_port_makefile", "No se ha podido abrir el Makefile del puerto %s."),
    KW_TEXT("err_port_mk_options", "No se han podido leer las opciones del puerto %s."),
    KW_TEXT("err_port_mk_options_file", "No se ha podido leer el archivo de opciones del puerto %s."),
    KW_TEXT("err_port_bad_option", "Opción incorrecta en el archivo de opciones %s."),
    KW_TEXT("err_options_write", "Error al escribir el archivo de opciones %s."),
    KW_TEXT("err_pupgr_no_port", "La utilidad portupgrade no está instalada."),
    KW_TEXT("err_no_portbal", "No se ha encontrado el archivo de puertos %s."),
    KW_TEXT("err_empty_portbal", "El archivo de puertos %s está vacío."),
    KW_TEXT("err_bad_ports_url",
            "URL incorrecta del archivo de puertos: %s. Indique una URL como "
            "\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "No se puede crear el directorio temporal %s para la colección de puertos."),
    KW_TEXT("err_unpack_ports", "No se puede descomprimir el archivo de puertos %s."),
    KW_TEXT("err_unpack_noports", "El archivo de puertos descomprimido no contiene el directorio 'ports'."),
    KW_TEXT("err_ports_makefile", "No se puede crear el archivo korvu.install.mk en el directorio %s."),
    KW_TEXT("err_cvsup_create", "No se puede crear el archivo de configuración de cvsup %s."),
    KW_TEXT("err_backup_mkconf", "No se puede realizar una copia de seguridad del archivo /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "No se puede modificar el archivo /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "No se ha encontrado la plantilla de make.conf %s."),
    KW_TEXT("err_sysrelease", "No se puede detectar el número de versión del sistema operativo."),
    KW_TEXT("err_sysrelease2", "No se puede detectar el número de release del sistema operativo."),
    KW_TEXT("err_sysarch", "No se puede detectar la arquitectura del sistema."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: No se ha encontrado la plantilla de configuración %s."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: No se puede escribir en el archivo de configuración %s."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: La plantilla %s contiene varias sustituciones."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: La plantilla no contiene ninguna sustitución."),
    KW_TEXT("err_pim_install", "No se puede instalar el paquete %s desde el puerto."),
    KW_TEXT("err_cvsuping", "Error al actualizar la colección de puertos con la utilidad cvsup"),
    KW_TEXT("err_make_idx", "Error al generar el índice de puertos."),
    KW_TEXT("err_portopt_get", "No se pueden leer las opciones predeterminadas del puerto %s."),
    KW_TEXT("err_port_idx", "No se ha encontrado el puerto %s en el índice de puertos."),
    KW_TEXT("err_srclist_restore", "No se puede restaurar el archivo %s a partir de su copia de seguridad:"),
    KW_TEXT("err_srclist_backup", "No se puede realizar una copia de seguridad del archivo %s:"),
    KW_TEXT("err_exec_dpkg_arch_register", "No se ha podido ejecutar el comando `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register",
            "No se puede añadir la arquitectura %s. Ejecute manualmente el comando "
            "`/usr/bin/dpkg --add-architecture %s` y reinicie la instalación o la actualización."),
    KW_TEXT("err_aptget_update_exec", "Error al actualizar la caché de apt."),
    KW_TEXT("err_apt_source_unreadable",
            "La cuenta de descarga de apt, %s, no puede leer el repositorio de paquetes del producto %s. El "
            "instalador solo permite que apt lea un repositorio así como root cuando nadie más que root puede "
            "modificarlo, y %s no pertenece a root o otros usuarios pueden escribir en él.\n"
            "Haga que %s pueda leer el repositorio (por ejemplo, guarde el catálogo bajo /srv) o haga que solo "
            "root sea el propietario de %s y pueda escribir en él."),
    KW_TEXT("err_apt_source_link_nowhere",
            "La cuenta de descarga de apt, %s, no puede leer el repositorio de paquetes del producto %s. El "
            "instalador solo permite que apt lea un repositorio así como root cuando nadie más que root puede "
            "modificarlo, y el enlace %s no lleva a ninguna parte: apt leería como root lo que llegue a haber "
            "allí.\n"
            "Haga que %s pueda leer el repositorio (por ejemplo, guarde el catálogo bajo /srv) o elimine el "
            "enlace %s o haga que lleve a archivos propios de root."),
    KW_TEXT("warn_apt_source_failed", "Advertencia: apt no ha podido leer el repositorio de paquetes del producto %s:\n%s"),
    KW_TEXT("err_no_apt", "No se ha encontrado la utilidad 'apt' en el sistema."),
    KW_TEXT("err_debinstall", "Se ha producido un error al intentar instalar los paquetes."),
    KW_TEXT("err_deb_inst_exec", "Error al ejecutar un comando de instalación de paquetes."),
    KW_TEXT("err_deb_options", "No se pueden pasar las opciones de instalación predeterminadas a los paquetes."),
    KW_TEXT("err_debconf_exec",
            "No se puede ejecutar debconf para pasar las opciones de instalación predeterminadas a los paquetes."),
    KW_TEXT("err_rmhold", "No se puede eliminar el paquete %s porque ha indicado al sistema que no lo haga."),
    KW_TEXT("err_downgrade",
            "Tiene instalada en su sistema una versión más reciente del paquete %s.\n"
            "No se procederá con la instalación.\n"
            " \n"
            "Parece que ha instalado los paquetes más recientes del sitio del proveedor de su sistema operativo. "
            "Para instalar correctamente los paquetes del producto, debe indicar a\n"
            "Korvu Installer el repositorio de paquetes del proveedor. Para ello, cree un archivo de texto con el "
            "nombre .kitwrightrc en el directorio /root/ del servidor y añada\n"
            "la siguiente línea al archivo:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "donde debe sustituir <type> por el valor \"repomd\", <priority> por un número de 1 a 999 (999 es la "
            "prioridad más alta) y <url> por la URL del origen de\n"
            "actualizaciones del proveedor. Los valores <username> y <password> sólo son necesarios si el sitio de "
            "su proveedor requiere autenticación. Guarde el archivo y\n"
            "salga del editor de texto. A continuación, vuelva a ejecutar Korvu Installer."),
    KW_TEXT("err_hold_replace", "No se puede sustituir el paquete %s porque ha indicado al sistema que no lo haga."),
    KW_TEXT("err_kernel_depsproblem", "No se puede instalar el paquete del kernel."),
    KW_TEXT("err_inst_rpms_cmd", "Se ha producido un error durante la instalación de los paquetes."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Error al ejecutar un comando de instalación de paquetes."),
    KW_TEXT("err_inst_msh", "No se puede instalar un paquete basado en shell debido a un ciclo de dependencias."),
    KW_TEXT("err_inst_shpkg", "Se ha producido un error durante la instalación del paquete %s."),
    KW_TEXT("err_exec_shpkg", "Error al ejecutar un comando de instalación de paquetes."),
    KW_TEXT("err_unkn_pkgtype", "Error interno en Installer, línea 251: tipo de paquete desconocido."),
    KW_TEXT("err_rpmtrans_pipe",
            "No se puede ejecutar una transacción RPM.\n"
            "Error al crear un conducto: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "No se puede ejecutar una transacción RPM.\n"
            "Error al realizar una operación de bifurcación: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "No se puede ejecutar una transacción RPM.\n"
            "Error al cambiar un conducto al modo sin bloqueo:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Se ha producido un error durante la ejecución de una transacción RPM:\n"
            "error al leer de un conducto."),
    KW_TEXT("err_rpmtrans_sig",
            "Se ha producido un error durante la ejecución de una transacción RPM:\n"
            "se ha recibido del sistema una señal no gestionada."),
    KW_TEXT("err_rpmtrans_failed", "Se ha producido un error durante la instalación de paquetes."),
    KW_TEXT("err_prep_group",
            "No se pueden instalar los paquetes solicitados porque hay problemas de dependencias entre paquetes."),
    KW_TEXT("err_port_inst", "Se han producido errores durante la instalación del puerto %s."),
    KW_TEXT("err_port_inst_exec", "Error al ejecutar el comando de instalación del puerto %s."),
    KW_TEXT("err_unkn_pkgsys", "Error interno en Installer, línea 144: sistema de paquetes desconocido."),
    KW_TEXT("err_rpmdb_open", "No se puede abrir la base de datos RPM."),
    KW_TEXT("err_pkgopen", "No se puede instalar el paquete %s porque no se ha podido abrir el archivo del paquete."),
    KW_TEXT("err_pkgread_rpmts",
            "No se puede instalar el paquete %s porque no se ha podido leer la cabecera del paquete."),
    KW_TEXT("err_pkg_instadd",
            "No se puede instalar el paquete %s porque no se ha podido añadir el paquete a la transacción RPM."),
    KW_TEXT("err_rpmtrans_check",
            "Error al instalar los paquetes:\n"
            "Korvu Installer no ha podido resolver las dependencias de los paquetes."),
    KW_TEXT("err_rpmtrans_err", "Se ha producido un error durante la instalación de los paquetes."),
    KW_TEXT("err_pupgr_port_old", "La versión %s de la utilidad portupgrade es demasiado antigua."),
    KW_TEXT("err_sysports_install", "Error al instalar los puertos del sistema."),
    KW_TEXT("err_prodports_install", "Error al instalar los puertos del producto."),
    KW_TEXT("err_deb_initobj", "Error interno: tipo de configurador del sistema incompatible."),
    KW_TEXT("err_pkginst_up2date", "La utilidad up2date no ha podido instalar los paquetes requeridos."),
    KW_TEXT("err_pkginst_up2date_exec", "Error al ejecutar la utilidad up2date."),
    KW_TEXT("err_up2date_configure_failed", "Error al configurar la utilidad up2date."),
    KW_TEXT("err_yum_not_found", "La utilidad Yum no está instalada en su sistema."),
    KW_TEXT("err_yum_version_unsupported",
            "Se ha detectado una versión no compatible de Yum (se requiere como mínimo la 3.2.22).\n"
            "No se procederá con la instalación.\n"
            "Instale las actualizaciones más recientes en su sistema y vuelva a intentarlo."),
    KW_TEXT("err_yum_no_repos", "No hay ningún repositorio de Yum activado. No es posible realizar la instalación."),
    KW_TEXT("err_pkginst_yum", "La utilidad Yum no ha podido instalar los paquetes requeridos."),
    KW_TEXT("err_pkginst_yum_exec", "Error al ejecutar la utilidad Yum."),
    KW_TEXT("err_zypper_not_found", "La utilidad Zypper no está instalada en su sistema."),
    KW_TEXT("err_zypper_version_unsupported",
            "Se ha detectado una versión no compatible de Zypper (se requiere como mínimo la 0.11.6).\n"
            "No se procederá con la instalación.\n"
            "Instale las actualizaciones más recientes en su sistema y vuelva a intentarlo."),
    KW_TEXT("err_addrepo_zypper", "No se puede añadir un repositorio a Zypper"),
    KW_TEXT("err_pkginst_zypper", "La utilidad Zypper no ha podido instalar los paquetes requeridos."),
    KW_TEXT("err_pkginst_zypper_exec", "Error al ejecutar la utilidad Zypper."),
    KW_TEXT("err_installation_stopped", "No se procederá con la instalación"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get ha fallado con el siguiente mensaje:"),
    KW_TEXT("err_sysconf_init", "Error interno: secuencia incorrecta de llamadas a funciones."),
    KW_TEXT("err_qvag_emptydta", "QVAgent ha devuelto una respuesta incorrecta."),
    KW_TEXT("err_qvag_error", "QVAgent no ha podido procesar una petición."),
    KW_TEXT("err_qvag_emptysys", "QVAgent ha devuelto una respuesta incorrecta."),
    KW_TEXT("err_qvag_sendrq", "Error al enviar una petición a QVAgent: %s."),
    KW_TEXT("err_qvag_recvans", "Error al recibir una respuesta de QVAgent: %s."),
    KW_TEXT("err_qvag_parseans", "QVAgent ha devuelto una respuesta incorrecta."),
    KW_TEXT("err_qvag_badans", "QVAgent ha devuelto una respuesta incorrecta."),
    KW_TEXT("err_qvag_unknans", "QVAgent ha devuelto una respuesta incorrecta."),
    KW_TEXT("err_ports_no_template", "No se ha encontrado la plantilla de configuración %s."),
    KW_TEXT("err_no_pkg_local_src", "La instalación desde un medio local no es compatible con FreeBSD."),
    KW_TEXT("err_timezone_not_configured",
            "No se ha encontrado el archivo de zona horaria /etc/localtime. Ejecute tzsetup para establecer la "
            "zona horaria"),
    KW_TEXT("err_prep_actions_failed",
            "Se ha producido un error durante la ejecución de las acciones PREP de la instalación (si desea más "
            "información, consulte el registro). Se ha revertido la instalación."),
    KW_TEXT("err_post_actions_failed",
            "Se ha producido un error durante la instalación de acciones POST. Si desea más información al "
            "respecto, consulte el registro."),
    KW_TEXT("err_examine_launch_failed", "Error al iniciar el script de comprobación '%s'."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Error al descargar la fuente del catálogo de extensiones desde la URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Error al analizar la fuente del catálogo de extensiones: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item",
            "Error al analizar un elemento de los datos del catálogo de extensiones: %s."),

    // Options, command line, wizard input and settings checks.
    KW_TEXT("err_undef_wmode", "Error interno en main, línea 348: modo de operación desconocido."),
    KW_TEXT("err_rel_nocurrent",
            "La versión instalada actualmente del producto con ID '%s' ya no está disponible en el origen de "
            "instalación.\n"
            "Actualice a la siguiente versión disponible del producto para recibir las actualizaciones de software."),
    KW_TEXT("err_prod_nocurrent", "El producto '%s' aún no está instalado."),
    KW_TEXT("err_no_command",
            "No se ha indicado ninguna opción de comando.\n"
            "Para ver la lista de opciones de comando, ejecute la utilidad Korvu Installer con la opción "
            "--help-options."),
    KW_TEXT("err_stopped_by_user", "La instalación fue detenida por petición de un usuario. "),
    KW_TEXT("err_kern_inst",
            "La instalación de esta versión del producto requiere que permita a la utilidad del instalador "
            "instalar el paquete del kernel.\n"
            "Para ello, debe reiniciar la instalación ejecutando la utilidad del instalador con la opción "
            "--allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Indique el servidor remoto que desea usar como mirror."),
    KW_TEXT("err_rcfile_open", "No se puede leer el archivo de configuración del instalador %s."),
    KW_TEXT("err_mirror_order",
            "Las opciones se han especificado en un orden incorrecto.\n"
            "Primero, especifique la versión mediante la opción --select-release-id y, a continuación, "
            "especifique qué builds desea descargar mediante la opción --mirror-os."),
    KW_TEXT("err_unkn_option",
            "Se ha especificado una opción desconocida. Ejecute Korvu Installer con la opción --help-options "
            "para ver las opciones disponibles en el interfaz basado en opciones que está usando."),
    KW_TEXT("err_unkn_arg",
            "Error de análisis de la línea de comandos: no debe haber más argumentos después de las opciones.\n"
            "Se han encontrado los siguientes argumentos tras la última opción:\n"),
    KW_TEXT("err_cmd_override",
            "Se ha especificado una combinación de opciones incorrecta.\n"
            "Las opciones %s y %s no pueden usarse juntas.\n"
            "Si desea más información, consulte la página de ayuda del instalador (ejecute Korvu Installer con "
            "la opción --help-options)."),
    KW_TEXT("err_bool_val",
            "Se ha especificado un valor incorrecto '%s' para el parámetro '%s'.\n"
            "Con este parámetro sólo puede usar los valores 'yes' o 'no'."),
    KW_TEXT("err_rc_syntax", "Error de sintaxis en el archivo de configuración de Korvu Installer:"),
    KW_TEXT("err_rc_param", "Parámetro desconocido en el archivo rc: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Todas las líneas deben estar en formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_options_ini_line", "Error de sintaxis en el archivo de configuración de componentes %s, en la línea %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Falta el signo igual (=).\n"
            "Todas las líneas deben estar en formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_rc_value",
            "'%s': falta el valor del parámetro.\n"
            "Todas las líneas deben estar en formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "Debe indicar tres o cinco parámetros."),
    KW_TEXT("err_src_args", "Especificación incorrecta de un origen adicional: '%s'"),
    KW_TEXT("err_source_file_host", "La URL de archivo '%s' indica el host '%s'. Una URL de archivo solo puede indicar una ubicación de este servidor: file:/RUTA, file:///RUTA o file://localhost/RUTA."),
    KW_TEXT("err_src_priority",
            "Se ha especificado un medio adicional de forma incorrecta mediante la opción --add-source:\n"
            "especifique la prioridad en un rango de 1 a 999."),
    KW_TEXT("err_src_xmlblist", "Las opciones --enable-xml-output y --show-os-list no pueden usarse a la vez."),
    KW_TEXT("err_user_lost", "Ha cerrado su sesión presionando Ctrl + D."),
    KW_TEXT("err_holdpkgs_list",
            "Se han indicado valores incorrectos para el parámetro HOLD_PACKAGES en el archivo de configuración "
            "del instalador."),
    KW_TEXT("err_show_pkglist", "No se puede mostrar una lista de paquetes."),
    KW_TEXT("err_noquote_closed", "No se ha encontrado ninguna comilla de cierre."),
    KW_TEXT("err_chk_exclusive", "Error al comprobar si Korvu Installer ya se está ejecutando."),
    KW_TEXT("err_not_float_number", "El valor no es un número. Use únicamente dígitos y un punto decimal."),
    KW_TEXT("err_not_email", "Indique una dirección de email, por ejemplo: admin@example.com"),
    KW_TEXT("err_not_domain", "Indique un nombre de dominio, por ejemplo: sub.example.com"),
    KW_TEXT("err_not_hostname", "Indique un nombre de dominio, por ejemplo: host.example.com, o una dirección IP."),
    KW_TEXT("err_not_url", "Indique la URL en formato protocolo://ruta"),
    KW_TEXT("err_passwds_missmatch", "Las contraseñas especificadas no coinciden"),
    KW_TEXT("err_ssl_strong_recomended",
            "¡Importante! Le recomendamos que se conecte al asistente de instalación web mediante una conexión\n"
            "segura para evitar que terceros intercepten su contraseña de administrador. Para ello, ejecute\n"
            "el comando installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, donde\n"
            "/root/my_server_cert.pem es la ruta al archivo del certificado SSL que usará para proteger las\n"
            "conexiones con Korvu. Debe tratarse de un certificado SSL válido adquirido a una autoridad de\n"
            "certificación o de un certificado SSL autofirmado.\n"
            "Si entiende los riesgos de seguridad y no desea usar una conexión segura, ejecute el comando\n"
            "installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "No se pudo aplicar la opción '%s' debido a un valor incorrecto ('%s')"),
    KW_TEXT("err_params_file_target",
            "Se rechaza el archivo de parámetros %s indicado por la descripción de la build: debe ser una ruta "
            "absoluta sin \"..\" que no designe ningún directorio, enlace simbólico ni archivo especial."),
    KW_TEXT("param_path_not_valid", "La ruta especificada no es válida."),
    KW_TEXT("param_path_not_full", "La ruta especificada no es completa. Indique una ruta completa."),
    KW_TEXT("param_path_not_directory", "La ruta especificada no es un directorio."),
    KW_TEXT("param_path_contains_invalid_characters",
            "La ruta especificada contiene caracteres no admitidos. Sólo se admiten caracteres del alfabeto "
            "latino."),
    KW_TEXT("param_path_not_exists", "La ruta especificada no existe."),
    KW_TEXT("param_password_too_short",
            "La contraseña especificada es demasiado corta. La contraseña debe tener un mínimo de %s caracteres."),
    KW_TEXT("param_password_too_long",
            "La contraseña especificada es demasiado larga. La contraseña no debe superar los %s caracteres."),
    KW_TEXT("param_password_contains_invalid_characters", "La contraseña especificada contiene símbolos no admitidos."),
    KW_TEXT("param_password_policy_not_valid", "La contraseña especificada no es válida."),
    KW_TEXT("param_password_policy_too_short",
            "La contraseña especificada no cumple la directiva de contraseñas: es demasiado corta."),
    KW_TEXT("param_password_policy_too_long",
            "La contraseña especificada no cumple la directiva de contraseñas: es demasiado larga."),
    KW_TEXT("param_password_policy_too_simple",
            "La contraseña especificada no cumple la directiva de contraseñas: no es lo suficientemente compleja."),
    KW_TEXT("param_password_validation_failed",
            "No se ha podido validar la contraseña especificada por un motivo desconocido."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Resuelva todas las incidencias encontradas y vuelva a ejecutar Korvu Installer."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom no se permite en el modo no interactivo. Para realizar una instalación "
            "personalizada, use la opción --install-component."),
    KW_TEXT("err_not_root", "Korvu Installer debería ejecutarse con privilegios root."),
    KW_TEXT("err_retry_arg", "Argumento incorrecto para la opción %s: este debería ser un entero positivo"),
    KW_TEXT("err_no_installed_product",
            "No hay ningún producto instalado en el sistema. No se procederá con la instalación."),
    KW_TEXT("err_cmd_upgrade_no_smth",
            "El comando 'upgrade' requiere que se especifique la release de forma explícita. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Para empezar, añada a la línea de comandos el ID del producto al que desea actualizar, tomándolo de "
            "la tabla anterior o de la salida del comando 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Asegúrese de que en la línea de comandos figuren el ID de producto y la versión de la release, o bien "
            "el ID de la release. Consulte los valores posibles en la tabla anterior o en la salida del comando "
            "'list'."),
    KW_TEXT("err_opt_conflict", "Las opciones '--%s' y '--%s' no pueden especificarse juntas"),
    KW_TEXT("err_opt_requires", "La opción '--%s' requiere que se especifique la opción '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "Las opciones --presets, --components y --options requieren que se especifique una release exacta, ya "
            "sea mediante el ID de la release o mediante el ID de producto y la versión"),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Para especificar una release, debe indicarse un ID de producto junto con la versión '%s'"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id",
            "No se encuentra la release con la versión '%s' en el producto '%s'"),
    KW_TEXT("err_opt_no_rel_id", "No se encuentra la release con ID '%s'"),
    KW_TEXT("err_opt_only_prod_id_selector",
            "Con el comando '%s' sólo se permite el selector de ID de producto."),
    KW_TEXT("err_opt_no_installed_prods",
            "Todavía no hay ningún producto instalado. Use primero el comando 'install' para instalar uno."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "La opción --panel-only requiere que el selector de ID de producto sea '%s'; se ha indicado: '%s'"),
    KW_TEXT("err_opt_need_prod_id",
            "Indique el producto que desea cambiar añadiendo el selector de ID de producto a la línea de "
            "comandos. Actualmente están instalados los siguientes productos: %s."),
    KW_TEXT("err_opt_unknown_names", "La versión %s no tiene ningún componente, ajuste predefinido ni parámetro con el nombre: %s.\nNombres válidos: %s."),
    KW_TEXT("err_pkg_left_installed", "El paquete %s de un componente indicado para eliminar sigue en el sistema (estado de dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Comando desconocido: %s\n"
            "Use el comando 'help' sin argumentos para obtener la lista de comandos disponibles."),
    KW_TEXT("err_opt_parse_add",
            "Si desea más información sobre las opciones disponibles con este comando, ejecute Korvu Installer con "
            "las opciones 'help %s -v'."),
    KW_TEXT("err_opt_selector_no_match",
            "El selector '%s' no coincide con ningún ID de producto, ID de release, nivel de versión o versión "
            "de release. "),
    KW_TEXT("err_opt_selector_ambigous", "El selector '%s' es ambiguo. "),
    KW_TEXT("err_opt_selector_use_list",
            "Use el comando 'list' o el comando 'list-all' para obtener una lista de las entidades conocidas."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "No se pueden seleccionar varios productos a la vez: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "No se pueden seleccionar varios IDs de release a la vez: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "No se pueden seleccionar varias versiones a la vez: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version",
            "No se pueden seleccionar a la vez el ID de release '%s' y la versión '%s'. "),
    KW_TEXT("err_opt_selector_only_one", "Especifique únicamente uno de ellos en la línea de comandos."),
    KW_TEXT("err_opt_show_options_wo_components",
            "La opción --show-options sólo se usa junto con --show-components"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "Las opciones --reinstall-patch (o --repatch) y --skip-patch son mutuamente excluyentes"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "La opción --interactive-uninstall sólo se usa junto con --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed",
            "La versión %s del producto '%s' ya está instalada. Use el comando 'update' para actualizarla o el "
            "comando 'add' para instalar componentes adicionales."),

    // The status server.
    KW_TEXT("err_start_remote_monitor_server",
            "Error al iniciar el servidor que informa del estado de la instalación."),
};

// Wraps the general array in a MessageTable as a pointer to its first row plus a row count. The
// count is the array's byte size divided by the size of one MessageRow, worked out at compile
// time, so adding or removing a KW_TEXT row changes it with no edit here. For example, 40 rows of
// 16 bytes give 640 / 16 = 40. A multi-line text built from adjacent string literals is still one
// row and counts once. The division only works because general is a real array in this scope;
// through a pointer, sizeof would give the pointer's size instead.
const MessageTable locale_tables::es_ES_1{general, sizeof general / sizeof *general};
// Builds the second table in the same way from the web array, with a length that follows that
// array's row count. Nothing else ties it to the first table: general and web are separate arrays
// with separate lengths, so a row added to one does not shift the other. Each table's rows stay in
// the order they are written in its array.
const MessageTable locale_tables::es_ES_2{web, sizeof web / sizeof *web};
// Builds the third table from the errors array in the same way. The errors array holds the key
// "err_rc_param", and general holds it too, so the two tables overlap there. Because this line
// only counts rows, it keeps every row, and a repeated key adds one to the count like any other
// row.
const MessageTable locale_tables::es_ES_3{errors, sizeof errors / sizeof *errors};

// Loads the first es_ES table by handing it to overlay, which lays its rows over the texts the
// messages_rep already holds. The loader only forwards the table: it does no checks or copying of
// its own and returns nothing. It touches only the rows of general, so it does not depend on the
// web or errors tables being loaded first.
void Messages::messages_rep::load_es_ES_1() { overlay(locale_tables::es_ES_1); }
// Loads the web table the same way. It is separate from the other two loaders, so the web texts
// can be laid over the English ones with or without the general and error texts. Each call passes
// the whole table, with the row count set when that table was built.
void Messages::messages_rep::load_es_ES_2() { overlay(locale_tables::es_ES_2); }
// Loads the third table, the error and settings-check texts, through the same overlay call. It
// matches the loaders above: it forwards es_ES_3 as it stands. Whatever overlay does with a key it
// meets again, such as "err_rc_param", which is also in the first table, is settled there and not
// here.
void Messages::messages_rep::load_es_ES_3() { overlay(locale_tables::es_ES_3); }
